#include "game/core/register.h"

namespace hs::game {

void registerGameTypes(TypeRegistry& registry) {
  // Ads first: other subsystems' components reference the ad singletons.
  registerAdsTypes(registry);
  registerDrivingTypes(registry);
  registerPassengersTypes(registry);
  registerCommandoTypes(registry);
  registerFrontendTypes(registry);
  registerVisualsTypes(registry);
}

}  // namespace hs::game
