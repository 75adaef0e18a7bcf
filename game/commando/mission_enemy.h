// An enemy of a mission's content: takes damage and, when shot down, reports
// its kill to the mission counters once and leaves the scene.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class MissionEnemy : public Component {
 public:
  float health = 100;
  bool dead = false;

  // Lowers health; at 0 or below the enemy dies.
  void TakeDamage(float amount);
  // Dies at once, whatever its health.
  void Kill();

  static void reflect(TypeBuilder<MissionEnemy>& t) {
    t.field("health", &MissionEnemy::health)
        .field("dead", &MissionEnemy::dead)
        .op("TakeDamage", &MissionEnemy::TakeDamage)
        .op("Kill", &MissionEnemy::Kill);
  }
};

}  // namespace hs::game
