// The one controller of a driving level scene: its panels, game time, the
// level reward and unlock, next level and restart, and the ad event of each
// game moment. Detectors and the clock tell it when a level ends.
#pragma once

#include <string>
#include <vector>

#include "game/driving/level_almanac.h"
#include "platform/engine.h"

namespace hs::game {

class TimeManager;
class PlayerPositionManager;

class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;
  Ref<levelAlmanac> mlevelAlmanac;
  Ref<AudioSource> mAudioSource;
  Ref<AudioClip> bgMusic;
  Ref<AudioClip> levelCompleteSound;
  Ref<TimeManager> mTimeManager;
  Ref<PlayerPositionManager> mPlayerPosManager;
  Ref<Text> cashEarn;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> levelFailedMenu;
  Ref<GameObject> levelCompleteMenu;
  Ref<GameObject> timesUp;
  Ref<GameObject> loading;
  Ref<GameObject> objectiveMenu;
  Ref<Text> objText;
  Ref<GameObject> nextBtn;
  Ref<GameObject> congo;
  int howManyLevels = kDrivingLevelCount;
  bool objecthide = false;
  Ref<GameObject> environment;
  // The cash balance last computed by cashEarned.
  int i = 0;

  static void reflect(TypeBuilder<GameManager>& t);

  void awake() override;
  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  void showObjectives();
  void readForGame();
  void hideObjective();
  void pauseGame();
  void resumeGame();
  void restartGame();
  void timesUpNow();
  void levelFailed();
  // Shows the level-complete panel, freezes the level and reports ad event 4
  // every time; pays the reward and writes the unlock only once per scene.
  void levelComplete();
  void playLevelCompleteSounds();
  void cashEarned(int number);
  void unlockLevels(int number);
  void objectiveSetter(int number);
  void nextLevel();
  void backToMain();

 private:
  // Freezes game time and the clock, and reports the game moment to the ads.
  void freezeWithAdEvent(int adEvent);
  void playClip(const Ref<AudioClip>& clip);

  bool rewardPaid_ = false;
};

// The back key (Escape on a desktop) of a driving level: pauses while driving,
// resumes from the pause panel; does nothing during the briefing or on the
// time's-up, failed and complete panels.
class BackKeyPause : public Component {
 public:
  Ref<GameManager> manager;

  static void reflect(TypeBuilder<BackKeyPause>& t);

  void update() override;
};

}  // namespace hs::game
