// Registration of every game component type, subsystem by subsystem. Each
// subsystem defines its function in game/<subsystem>/register.cpp.
#pragma once

#include "platform/engine.h"

namespace hs::game {

void registerGameTypes(TypeRegistry& registry);

void registerDrivingTypes(TypeRegistry& registry);
void registerPassengersTypes(TypeRegistry& registry);
void registerCommandoTypes(TypeRegistry& registry);
void registerFrontendTypes(TypeRegistry& registry);
void registerAdsTypes(TypeRegistry& registry);
void registerVisualsTypes(TypeRegistry& registry);

}  // namespace hs::game
