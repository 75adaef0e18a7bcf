/*
 * Runs each module's registration function in turn on the same registry, so one call registers
 * them all.
 */
#include "platform/engine/builtin.h"

namespace hs {

void registerPlatformTypes(TypeRegistry& registry) {
  registerPhysicsTypes(registry);
  registerVehicleTypes(registry);
  registerUiTypes(registry);
  registerRenderTypes(registry);
  registerAnimationTypes(registry);
  registerAudioTypes(registry);
  registerPackageTypes(registry);
  registerAdTypes(registry);
}

}  // namespace hs
