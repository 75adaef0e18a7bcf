#include "game/core/register.h"

#include "game/ads/game_ads.h"

namespace hs::game {

void registerAdsTypes(TypeRegistry& registry) {
  registry.component<GameAds>("GameAds");
}

}  // namespace hs::game
