// The countdown of a driving level: loads the level's time limit, counts it
// down on game time while not paused, shows it as hh:mm:ss, starts a ticking
// warning when little time is left and reports time's up to the controller.
#pragma once

#include <string>
#include <vector>

#include "game/driving/level_almanac.h"
#include "platform/engine.h"

namespace hs::game {

class GameManager;

class TimeManager : public Component {
 public:
  static inline Ref<TimeManager> instance;
  // True stops the countdown; outlives the scene (true at program start).
  static inline bool isTimerPaused = true;
  Ref<levelAlmanac> mlevelAlmanac;
  Ref<GameManager> mGameManager;
  Ref<Text> timeText;
  // Remaining seconds of the running level; outlives the scene (120 at program start).
  static inline float maxTime = 120;
  bool timeDown = false;
  Ref<AudioSource> tickSound;
  float tickSoundStartAt = 0;
  std::string str;

  static void reflect(TypeBuilder<TimeManager>& t);

  void awake() override;
  void start() override;
  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  // "hh:mm:ss" of the duration `time` seconds, rounded to the millisecond;
  // also kept in `str`.
  std::string timeFormater(float time);
  void timeDownSound();
  // Adds `cashEarnd` to the stored cash and mirrors the sum in the ad hub.
  void updatePlayerCash(int cashEarnd);
  void setPlayerCash();
  // 3 stars above half the level's time limit, 2 above 20 s, else 1.
  int givingStars();
};

}  // namespace hs::game
