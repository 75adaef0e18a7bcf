// The weapon in hand, for the mission's on-screen controls: fires the weapon of
// the figure in play, and cycles through the weapons the player owns (stored
// weapon keys), putting the figure of the next one where the current figure
// stands. The equipped weapon of the menus is left as it is.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class playerPositionHoldar;

class WeaponSwitch : public Component {
 public:
  // Display name of each weapon, by weapon position.
  std::vector<std::string> weaponNames;
  // Shows the name of the weapon in hand.
  Ref<Text> weaponText;

  void start() override;
  // The "q" key switches.
  void update() override;

  // Switches to the next owned weapon; nothing when no other one is owned.
  void NextWeapon();
  // One shot of the figure in play (PlayerWeapon.Fire).
  void FireWeapon();

  static void reflect(TypeBuilder<WeaponSwitch>& t);

 private:
  int weaponInHand() const;
  void showName(int weapon);

  Ref<playerPositionHoldar> setup_;
};

}  // namespace hs::game
