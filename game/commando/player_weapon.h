// The player figure's weapon: turns the view with the mouse and fires along
// it, hitting the first enemy or destructible task object in range.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class PlayerWeapon : public Component {
 public:
  // The view that aims and fires; empty: this object.
  Ref<GameObject> aim;
  float damage = 50;
  float range = 100;
  // Degrees of turn per unit of mouse movement.
  float turnSpeed = 3;

  // Turns with "Mouse X"/"Mouse Y" and fires on the left mouse button or the "space" key.
  void update() override;

  // One shot along the view; false when it hit nothing that takes damage.
  bool Fire();
  void Shoot() { Fire(); }

  static void reflect(TypeBuilder<PlayerWeapon>& t) {
    t.field("aim", &PlayerWeapon::aim)
        .field("damage", &PlayerWeapon::damage)
        .field("range", &PlayerWeapon::range)
        .field("turnSpeed", &PlayerWeapon::turnSpeed)
        .op("Fire", &PlayerWeapon::Shoot);
  }

 private:
  Transform& view() const;
};

}  // namespace hs::game
