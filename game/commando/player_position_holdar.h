// Mission set-up: picks the player figure for the equipped weapon, places it on
// the mission's spawn point, switches on the mission's content and sets the
// mission's enemy and task totals.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class playerPositionHoldar : public Component {
 public:
  // The mission's level number, 1 to 10.
  int PlayerCurrentPosIndex = 0;
  // The player figure of each weapon, indexed by the equipped weapon.
  std::vector<Ref<GameObject>> Players;
  // Spawn point of each mission, index = level number - 1.
  std::vector<Ref<GameObject>> PlayerPositions;
  // Content block of each mission, index = level number - 1; inactive in the scene.
  std::vector<Ref<GameObject>> LevelScontent;
  // The chosen player figure, the one that is placed.
  Ref<GameObject> ActiveTruck;

  // Runs the set-up. The scene's EnemyCounter and StoreController must come
  // before this object so that they have registered when it wakes.
  void awake() override;
  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Places the player and sets the mission's totals.
  void PlayerPosintingMethod();
  // Activates the figure of the equipped weapon and deactivates the others;
  // the last figure is left alone.
  void SetCurrentTruckOn();

  static void reflect(TypeBuilder<playerPositionHoldar>& t);

 private:
  void giveFirstTimeGift();
};

}  // namespace hs::game
