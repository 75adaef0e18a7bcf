// The player's health in a mission: enemies' shots lower it, a health box from
// the player's supplies fills it again, and at zero the mission is lost through
// the mission screen's fail operation.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class PlayerHealth : public Component {
 public:
  static inline Ref<PlayerHealth> instance;

  float maxHealth = 100;
  float health = 100;
  // Shows the health as a whole number.
  Ref<Text> healthText;
  // Filled by the share of health left.
  Ref<Image> healthBar;
  // Shows the health boxes held.
  Ref<Text> healthBoxText;
  // Plays `healClip` when a box is used.
  Ref<AudioSource> healSource;
  Ref<AudioClip> healClip;
  bool dead = false;

  void awake() override;
  void update() override;

  // Lowers health; at zero the mission fails, once.
  void TakeDamage(float amount);
  // Spends one health box (ConsumeHealthBoxes) and restores full health;
  // refused with no box held or at full health.
  void UseHealthBox();

  static void reflect(TypeBuilder<PlayerHealth>& t);
};

}  // namespace hs::game
