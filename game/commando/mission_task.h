// A mission's task object (an item to find, a tank to destroy, a room to blow
// up): reports its task as completed once, when the player reaches it or when
// it is destroyed.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class MissionTask : public Component {
 public:
  // Completed when a collider tagged "Player" enters the object's trigger.
  bool completeOnReach = true;
  // Damage that destroys it; 0 or less: it cannot be shot.
  float health = 0;
  // Hidden once completed (a picked-up item, a destroyed tank).
  bool hideWhenDone = true;
  // Shown once completed (a destroyed tank's smoke and fire); may be empty.
  Ref<GameObject> wreck;
  bool done = false;

  void onTriggerEnter(Collider& other) override;

  void TakeDamage(float amount);
  // Reports the task to the mission counters, once.
  void Complete();

  static void reflect(TypeBuilder<MissionTask>& t) {
    t.field("completeOnReach", &MissionTask::completeOnReach)
        .field("health", &MissionTask::health)
        .field("hideWhenDone", &MissionTask::hideWhenDone)
        .field("wreck", &MissionTask::wreck)
        .field("done", &MissionTask::done)
        .op("TakeDamage", &MissionTask::TakeDamage)
        .op("Complete", &MissionTask::Complete);
  }
};

}  // namespace hs::game
