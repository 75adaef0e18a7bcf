#include "game/commando/mission_enemy.h"

#include "game/commando/enemy_counter.h"

namespace hs::game {

void MissionEnemy::TakeDamage(float amount) {
  if (dead) return;
  health -= amount;
  if (health <= 0) Kill();
}

void MissionEnemy::Kill() {
  if (dead) return;
  dead = true;
  health = 0;
  if (auto* counter = EnemyCounter::_instance.get()) counter->EnemyDec();
  gameObject().setActive(false);
}

}  // namespace hs::game
