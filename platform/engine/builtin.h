// Registration of the engine's own component and asset types. Each platform
// module registers its types in its own function; registerPlatformTypes calls
// them all.
#pragma once

namespace hs {

class TypeRegistry;

void registerPlatformTypes(TypeRegistry& registry);

void registerPhysicsTypes(TypeRegistry& registry);    // physics.cpp
void registerVehicleTypes(TypeRegistry& registry);    // vehicle/
void registerUiTypes(TypeRegistry& registry);         // ui.cpp
void registerRenderTypes(TypeRegistry& registry);     // render.cpp
void registerAnimationTypes(TypeRegistry& registry);  // animation.cpp
void registerAudioTypes(TypeRegistry& registry);      // audio.cpp
void registerPackageTypes(TypeRegistry& registry);    // waypoints/, minimap/, scrollsnap/, share/
void registerAdTypes(TypeRegistry& registry);         // ads/

}  // namespace hs
