#include "game/commando/combat.h"

#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"

namespace hs::game {

void playSound(const Ref<AudioSource>& source, const Ref<AudioClip>& clip) {
  auto* player = source.get();
  if (auto* sound = clip.get(); player && sound) player->playOneShot(*sound);
}

GameObject* activeSoldier(Engine& engine) {
  return engine.findWithTag("Player");
}

bool damageTarget(GameObject& target, float amount) {
  if (auto* enemy = target.getComponentInParent<MissionEnemy>()) {
    if (enemy->dead) return false;
    enemy->TakeDamage(amount);
    return true;
  }
  if (auto* task = target.getComponentInParent<MissionTask>(); task && task->health > 0) {
    task->TakeDamage(amount);
    return true;
  }
  return false;
}

}  // namespace hs::game
