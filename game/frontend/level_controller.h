// The commando level-selection panel: a snapping strip of level buttons of
// which the first N are open, N being the chosen difficulty's unlock counter.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scrollsnap.h"

namespace hs::game {

class LevelController : public Component {
 public:
  Ref<GameObject> LevelSelecPanel;
  Ref<GameObject> GameDifficultyPanel;
  Ref<GameObject> WeaponSelectionPanel;
  // Entry i is the button of level i + 1.
  std::vector<Ref<Button>> LevelButtons;
  // The lock icon of each level button, same order.
  std::vector<Ref<GameObject>> LockImages;
  // The current difficulty's unlock counter as last read.
  int levelID = 0;
  // The highest level number the strip offers.
  int MaxLevel = 0;
  // The strip holding the level buttons.
  Ref<ScrollSnap> LevelStrip;

  void awake() override;
  void start() override;
  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Records level `level` (from 1), moves on to the weapon panel and grants
  // the level's free weapon.
  void LevelIndex(int level);
  void Loadlevel();
  void BackButton();
  // Opens the buttons below `levelID` and locks the rest, then clamps `levelID` to `MaxLevel`.
  void showlock();

  static void reflect(TypeBuilder<LevelController>& t);

 private:
  void readCounter();
  void showStartingPage();
  void grantLevelWeapon(int level);
};

}  // namespace hs::game
