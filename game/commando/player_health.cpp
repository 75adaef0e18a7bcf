/*
 * Keeps the player's health between damage and healing, and redraws the mission's health display
 * every frame from the current values. Damage and healing change only the numbers, and `dead`
 * closes both paths once health reaches zero.
 */
#include "game/commando/player_health.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commando/combat.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/core/show_hide.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

void PlayerHealth::reflect(TypeBuilder<PlayerHealth>& t) {
  using P = PlayerHealth;
  t.field("maxHealth", &P::maxHealth)
      .field("health", &P::health)
      .field("healthText", &P::healthText)
      .field("healthBar", &P::healthBar)
      .field("healthBoxText", &P::healthBoxText)
      .field("healSource", &P::healSource)
      .field("healClip", &P::healClip)
      .field("dead", &P::dead)
      .op("TakeDamage", &P::TakeDamage)
      .op("UseHealthBox", &P::UseHealthBox)
      .staticField("instance", &P::instance);
}

void PlayerHealth::awake() {
  instance = this;
}

void PlayerHealth::update() {
  if (keyPressedInPlay(engine(), "h")) UseHealthBox();
  // Rounded up, so 0.4 health still reads 1 and the label shows 0 only when nothing is left.
  setLabel(healthText, std::to_string(static_cast<int>(std::ceil(health))));
  if (auto* bar = healthBar.get()) bar->setFillAmount(maxHealth > 0 ? health / maxHealth : 0);
  if (const auto* store = StoreController::Instance.get())
    setLabel(healthBoxText, std::to_string(store->TotalHealthPackets));
}

void PlayerHealth::TakeDamage(float amount) {
  if (dead || amount <= 0) return;
  // Health stops at zero: a hit of 50 on 30 health leaves 0, not -20.
  health = std::max(0.0f, health - amount);
  if (health > 0) return;
  dead = true;
  if (auto* screen = GamePlayUIController::share.get()) screen->LevelFailMethod();
}

void PlayerHealth::UseHealthBox() {
  auto* store = StoreController::Instance.get();
  // All refusals come before the box is spent, so a press at full health costs nothing.
  if (dead || !store || store->TotalHealthPackets <= 0 || health >= maxHealth) return;
  store->ConsumeHealthBoxes(1);
  health = maxHealth;
  playSound(healSource, healClip);
}

}  // namespace hs::game
