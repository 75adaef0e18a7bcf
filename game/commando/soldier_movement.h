// Walks the player figure with the "Vertical" axis and turns it with the
// "Horizontal" axis, on the ground plane; the on-screen walk pad (WalkPad)
// adds its walking and turning. Walls and buildings stop it: it slides along
// them and never passes through.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class SoldierMovement : public Component {
 public:
  // Units per second.
  float moveSpeed = 5;
  // Degrees per second.
  float turnSpeed = 120;

  void update() override;

  static void reflect(TypeBuilder<SoldierMovement>& t) {
    t.field("moveSpeed", &SoldierMovement::moveSpeed)
        .field("turnSpeed", &SoldierMovement::turnSpeed);
  }
};

}  // namespace hs::game
