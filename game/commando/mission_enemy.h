// An enemy of a mission's content. It notices the player within
// `noticeRange` (or when hit), walks towards them along the mission's
// navigation mesh, and fires at them from within `fireRange` while it sees
// them. Shot down, it reports its kill to the mission counters once, falls
// and leaves the scene a moment later.
#pragma once

#include <vector>

#include "game/commando/mission_navigation.h"
#include "platform/engine.h"

namespace hs::game {

class MissionEnemy : public Component {
 public:
  float health = 100;
  bool dead = false;
  // Set once the enemy has noticed the player; it stays on them.
  bool alerted = false;
  float noticeRange = 20;
  float fireRange = 15;
  // Seconds between two shots.
  float fireInterval = 2;
  // Damage of one shot by the stored "Difficulty": easy, medium, hard.
  std::vector<float> shotDamage{2, 3, 5};
  // Metres per second.
  float moveSpeed = 2.5f;
  Ref<AudioSource> shotSource;
  Ref<AudioClip> shotClip;
  // Flashes at the barrel on every shot.
  Ref<ParticleSystem> muzzleFlash;
  // Seconds the fallen enemy stays before its object is switched off.
  float corpseSeconds = 2;

  void start() override;
  void update() override;

  // Lowers health; at 0 or below the enemy dies. A hit alerts it.
  void TakeDamage(float amount);
  // Dies at once, whatever its health.
  void Kill();
  // Switches the fallen enemy's object off.
  void Remove();

  static void reflect(TypeBuilder<MissionEnemy>& t);

 private:
  void engage(GameObject& target);
  bool sees(const GameObject& target) const;
  void shoot();

  float damagePerShot_ = 0;
  float cooldown_ = 0;
  RouteWalker walker_;
};

}  // namespace hs::game
