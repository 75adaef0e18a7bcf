/*
 * Switching weapons swaps one scene figure for another. The set-up found at start holds the
 * figures and the active one, and a figure's position in that list doubles as the weapon number
 * for display names and ownership keys. NextWeapon changes the active figure there, and
 * weaponInHand and FireWeapon look it up on each call, so they follow the switch.
 */
#include "game/commando/weapon_switch.h"

#include "game/commando/combat.h"
#include "game/commando/player_position_holdar.h"
#include "game/commando/player_weapon.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"

namespace hs::game {

void WeaponSwitch::reflect(TypeBuilder<WeaponSwitch>& t) {
  t.field("weaponNames", &WeaponSwitch::weaponNames)
      .field("weaponText", &WeaponSwitch::weaponText)
      .op("NextWeapon", &WeaponSwitch::NextWeapon)
      .op("FireWeapon", &WeaponSwitch::FireWeapon);
}

void WeaponSwitch::start() {
  setup_ = engine().findObjectOfType<playerPositionHoldar>();
  showName(weaponInHand());
}

void WeaponSwitch::update() {
  if (keyPressedInPlay(engine(), "q")) NextWeapon();
}

// The position of the figure in play among the set-up's figures; -1 for none.
int WeaponSwitch::weaponInHand() const {
  const auto* setup = setup_.get();
  if (!setup) return -1;
  for (std::size_t i = 0; i < setup->Players.size(); ++i)
    if (setup->Players[i] == setup->ActiveTruck) return static_cast<int>(i);
  return -1;
}

void WeaponSwitch::NextWeapon() {
  auto* setup = setup_.get();
  int current = weaponInHand();
  GameObject* from = setup ? setup->ActiveTruck.get() : nullptr;
  if (!from || current < 0) return;
  // The set-up's last figure is a placeholder, never a weapon.
  int weapons = static_cast<int>(setup->Players.size()) - 1;
  // Searches from the position after the current one and wraps, stopping short of the start: with
  // 4 weapons and current 2 it tries 3, 0 and 1.
  for (int step = 1; step < weapons; ++step) {
    int next = (current + step) % weapons;
    const Ref<GameObject>* figure = at(setup->Players, next);
    GameObject* to = figure ? figure->get() : nullptr;
    if (!to || engine().store().getInt(keys::weaponKey(next)) != 1) continue;
    // The pose is copied before the swap, so the new figure appears where the old one stands.
    to->transform().setPosition(from->transform().position());
    to->transform().setRotation(from->transform().rotation());
    from->setActive(false);
    to->setActive(true);
    setup->ActiveTruck = to;
    showName(next);
    return;
  }
}

void WeaponSwitch::FireWeapon() {
  const auto* setup = setup_.get();
  GameObject* figure = setup ? setup->ActiveTruck.get() : nullptr;
  if (auto* weapon = figure ? figure->getComponent<PlayerWeapon>() : nullptr) weapon->Fire();
}

void WeaponSwitch::showName(int weapon) {
  // A weapon of -1, or one without a name, leaves the label's text as it was.
  if (const std::string* name = at(weaponNames, weapon)) setLabel(weaponText, *name);
}

}  // namespace hs::game
