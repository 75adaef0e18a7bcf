/*
 * Finds a vehicle from a collider or from the switcher's current choice, and gives null when there
 * is none.
 */
#include "game/driving/vehicle_lookup.h"

#include "game/driving/truck_switch_manager.h"

namespace hs::game {

VehicleController* vehicleOf(const Collider& collider) {
  if (auto* own = collider.gameObject().getComponent<VehicleController>()) return own;
  // A collider on a child part may have no controller beside it.
  const Rigidbody* body = collider.attachedRigidbody();
  return body ? body->getComponent<VehicleController>() : nullptr;
}

GameObject* currentVehicle() {
  const auto* switcher = TruckSwitchManager::instance.get();
  return switcher ? switcher->currentTruck.get() : nullptr;
}

}  // namespace hs::game
