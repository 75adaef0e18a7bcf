#include "game/commando/hostage.h"

#include "game/commando/combat.h"
#include "game/commando/mission_task.h"

namespace hs::game {

void Hostage::update() {
  float dt = engine().time().deltaTime();
  if (dt <= 0) return;
  if (!following) {
    const auto* task = getComponent<MissionTask>();
    following = task && task->done;
  }
  const GameObject* soldier = following ? activeSoldier(engine()) : nullptr;
  if (!soldier) return;
  Vec3 goal = soldier->transform().position();
  if (distance(goal, transform().position()) > followDistance)
    walker_.walk(transform(), goal, moveSpeed, dt);
}

}  // namespace hs::game
