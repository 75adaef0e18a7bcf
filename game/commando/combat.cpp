/*
 * Free functions that keep no state: they resolve references, find the player, test whether input
 * and fighting count right now, and pass damage on from the object hit to its owner.
 */
#include "game/commando/combat.h"

#include "game/commando/game_play_ui_controller.h"
#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"
#include "game/core/show_hide.h"

namespace hs::game {

void playSound(const Ref<AudioSource>& source, const Ref<AudioClip>& clip) {
  auto* player = source.get();
  if (auto* sound = clip.get(); player && sound) player->playOneShot(*sound);
}

void flashMuzzle(const Ref<ParticleSystem>& flash) {
  constexpr int kFlashParticles = 8;
  if (auto* particles = flash.get()) particles->Emit(kFlashParticles);
}

GameObject* activeSoldier(Engine& engine) {
  return engine.findWithTag("Player");
}

bool keyPressedInPlay(Engine& engine, std::string_view key) {
  return engine.input().getKeyDown(key) && engine.time().timeScale() > 0;
}

bool missionInPlay() {
  const auto* screen = GamePlayUIController::share.get();
  return !screen || (isShown(screen->LevelContainer) && !screen->LevelUpp && !screen->LevelFaill);
}

bool damageTarget(GameObject& target, float amount) {
  // The search goes up through the parents, so hitting a child object counts for its enemy. An
  // enemy takes precedence over a task: a dead one returns false at once, without trying the task.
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
