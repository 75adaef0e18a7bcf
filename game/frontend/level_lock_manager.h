// The driving game's level-selection screen: unlock flags, locked buttons,
// the button strip's scroll bar and the start of a level.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class LevelLockManager : public Component {
 public:
  static constexpr int kLockedLevels = 9;

  // Unlock flags of levels two to ten as last read from the store.
  int levelTwo = 0;
  int levelThree = 0;
  int levelFour = 0;
  int levelFive = 0;
  int levelSix = 0;
  int levelSeven = 0;
  int levelEight = 0;
  int levelNine = 0;
  int levelTen = 0;
  // Slot k holds the flag of level k + 2.
  std::vector<int> levelLocks = std::vector<int>(kLockedLevels, 0);
  Ref<Scrollbar> moveSlider;
  float moveValue = 0.01f;
  // Entry k is the button of level k + 2; its first child is the lock icon.
  std::vector<Ref<GameObject>> buttons;
  Ref<Text> totalcoins;

  void awake() override;
  void start() override;
  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  void getAllLevelPrefs();
  void setAllLevelPrefs();
  void lockUnlock();
  void startLevel(int levelNumber);
  void backToMain();
  void backToShop();
  // Writes the unlock flag of slot `number` (0 … 8) and refreshes the screen.
  void unlockLevels(int number);
  void moveLeft();
  void moveRight();
  // Bound by scene controls; they do nothing.
  void unlockLevel(int) {}
  void showRewaredVideo() {}
  void showRewaredVideoCoins() {}
  void LoadRewardedVideo() {}
  void ShowFBRewardedVideo() {}

  static void reflect(TypeBuilder<LevelLockManager>& t);

 private:
  // Destroys the lock icon of a button only while it is still there.
  void removeLockIcon(std::size_t slot);

  // The lock icon of each button as found when the screen woke; empty once removed.
  std::vector<Ref<GameObject>> lockIcons_;
};

}  // namespace hs::game
