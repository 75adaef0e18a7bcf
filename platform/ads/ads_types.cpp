/*
 * Registers the ad simulation component with the engine's type registry.
 */
#include "platform/ads/simulation.h"
#include "platform/engine/builtin.h"

namespace hs {

void registerAdTypes(TypeRegistry& registry) {
  registry.component<ads::AdSimulation>("AdSimulation");
}

}  // namespace hs
