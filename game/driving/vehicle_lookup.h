// Finding the player's vehicle: from a collider that touched something, or the
// one the vehicle switcher made active.
#pragma once

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

// The vehicle controller on the collider's object, or on the body it moves with.
VehicleController* vehicleOf(const Collider& collider);

// The player's current vehicle (TruckSwitchManager.instance.currentTruck), or nullptr.
GameObject* currentVehicle();

}  // namespace hs::game
