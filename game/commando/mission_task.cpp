/*
 * Completes a task by touch or by damage; both ways end in Complete, whose `done` flag lets one
 * report through.
 */
#include "game/commando/mission_task.h"

#include "game/commando/enemy_counter.h"
#include "game/core/show_hide.h"

namespace hs::game {

void MissionTask::onTriggerEnter(Collider& other) {
  if (completeOnReach && other.gameObject().compareTag("Player")) Complete();
}

void MissionTask::TakeDamage(float amount) {
  if (done || health <= 0) return;
  health -= amount;
  if (health <= 0) Complete();
}

void MissionTask::Complete() {
  if (done) return;
  // Set before the counter is told, so a repeated call returns early.
  done = true;
  if (auto* counter = EnemyCounter::_instance.get()) counter->TaskDec();
  setShown(wreck, true);
  if (hideWhenDone) gameObject().setActive(false);
}

}  // namespace hs::game
