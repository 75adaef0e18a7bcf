/*
 * Runs the level countdown and derives the star rating from what is left of it. Start loads the
 * limit for the current level, and each unpaused frame subtracts the frame time, refreshes the
 * label, starts the ticking once and reports to GameManager when nothing remains. The remaining
 * time and the pause flag are static, so they survive a scene change, and the countdown stands
 * still until other code clears the flag.
 */
#include "game/driving/time_manager.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/ads/game_engine.h"
#include "game/ads/player_cash.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/game_manager.h"
#include "game/driving/player_position_manager.h"

namespace hs::game {

namespace {

constexpr const char* kTimesUpText = "Time's UP";
constexpr float kThreeStarShare = 0.5f;
constexpr float kTwoStarSeconds = 20;

// A duration component as "{0:D2}" writes it: at least two digits, sign in front.
std::string twoDigits(std::int64_t value) {
  // 7 gives "07", -7 gives "-07" and 123 stays "123".
  std::string digits = std::to_string(std::llabs(value));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void TimeManager::reflect(TypeBuilder<TimeManager>& t) {
  t.field("mlevelAlmanac", &TimeManager::mlevelAlmanac)
      .field("mGameManager", &TimeManager::mGameManager)
      .field("timeText", &TimeManager::timeText)
      .field("timeDown", &TimeManager::timeDown)
      .field("tickSound", &TimeManager::tickSound)
      .field("tickSoundStartAt", &TimeManager::tickSoundStartAt)
      .field("str", &TimeManager::str)
      .staticField("instance", &TimeManager::instance)
      .staticField("isTimerPaused", &TimeManager::isTimerPaused)
      .staticField("maxTime", &TimeManager::maxTime)
      .op("timeFormater", &TimeManager::timeFormater)
      .op("timeDownSound", &TimeManager::timeDownSound)
      .op("updatePlayerCash", &TimeManager::updatePlayerCash)
      .op("setPlayerCash", &TimeManager::setPlayerCash)
      .op("givingStars", &TimeManager::givingStars);
}

void TimeManager::awake() {
  instance = this;
}

void TimeManager::start() {
  // Without an almanac or an entry for this level, maxTime keeps its value: 120 at program start,
  // or whatever the previous level left.
  if (const auto* almanac = mlevelAlmanac.get())
    if (const int* limit = at(almanac->levelTimes, PlayerPositionManager::currentLevel))
      maxTime = static_cast<float>(*limit);
}

void TimeManager::update() {
  if (isTimerPaused) return;
  maxTime -= engine().time().deltaTime();
  setLabel(timeText, timeFormater(maxTime));
  // The flag keeps the repeating call from being scheduled again on each later frame; the first
  // tick sounds one second after the threshold is crossed.
  if (!timeDown && maxTime < tickSoundStartAt) {
    timeDown = true;
    invokeRepeating("timeDownSound", 1, 1);
  }
  // No flag guards this branch, so it repeats each frame at or below zero until isTimerPaused is
  // set.
  if (maxTime <= 0) {
    if (auto* controller = mGameManager.get()) controller->timesUpNow();
    setLabel(timeText, kTimesUpText);
  }
}

void TimeManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("timeText", timeText, problems);
  reportSilent("tickSound", tickSound.get(), problems);
  if (const auto* almanac = mlevelAlmanac.get()) {
    reportShortLevelArray("mlevelAlmanac.levelTimes", almanac->levelTimes.size(), problems);
    reportShortLevelArray("mlevelAlmanac.secondTimes", almanac->secondTimes.size(), problems);
  }
}

std::string TimeManager::timeFormater(float time) {
  // Truncating components of a whole-millisecond duration, hours within the day.
  const auto totalMs = static_cast<std::int64_t>(std::llround(static_cast<double>(time) * 1000));
  // For 125.5 s the total is 125500 ms, giving 0, 2 and 5, shown as "00:02:05". Hours wrap at 24,
  // so 25 hours show as 01.
  const std::int64_t hours = totalMs / 3'600'000 % 24;
  const std::int64_t minutes = totalMs / 60'000 % 60;
  const std::int64_t seconds = totalMs / 1000 % 60;
  str = twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
  return str;
}

void TimeManager::timeDownSound() {
  if (auto* tick = tickSound.get()) tick->play();
}

void TimeManager::updatePlayerCash(int cashEarnd) {
  GAME_ENGINE::PLAYER_CASH = addPlayerCash(engine().store(), cashEarnd);
}

void TimeManager::setPlayerCash() {}

int TimeManager::givingStars() {
  const auto* almanac = mlevelAlmanac.get();
  const int* limit =
      almanac ? at(almanac->levelTimes, PlayerPositionManager::currentLevel) : nullptr;
  // With a 60 s limit, 31 s left earns 3 stars, 25 s earns 2 and exactly 20 s earns 1. At limits
  // of 40 s or less, 2 stars cannot occur. Without a limit only the 20 s rule applies.
  if (limit && maxTime > static_cast<float>(*limit) * kThreeStarShare) return 3;
  return maxTime > kTwoStarSeconds ? 2 : 1;
}

}  // namespace hs::game
