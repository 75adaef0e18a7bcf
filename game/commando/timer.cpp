/*
 * Counts the mission time down each frame and writes it to the label from a separate, slower
 * routine. The two meet in `minutes` and `seconds`, which countdownStep sets and showTime reads.
 * Running out is handled once, and fails the mission only if tasks remain.
 */
#include "game/commando/timer.h"

#include <algorithm>
#include <cmath>

#include "game/commando/enemy_counter.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/core/show_hide.h"

namespace hs::game {

namespace {
constexpr double kLabelRefreshSeconds = 0.2;
constexpr float kSecondsPerMinute = 60;
constexpr float kLastSecond = 59;

// "{0:0}:{1:00}": whole minutes, then seconds rounded with at least two digits.
std::string clockText(float minutes, float seconds) {
  long wholeSeconds = std::lround(seconds);
  return std::to_string(std::lround(minutes)) + ":" + (wholeSeconds < 10 ? "0" : "") +
         std::to_string(wholeSeconds);
}
}  // namespace

void Timer::reflect(TypeBuilder<Timer>& t) {
  t.field("_TimerLabel", &Timer::_TimerLabel)
      .field("timeLeft", &Timer::timeLeft)
      .field("stop", &Timer::stop)
      .field("minutes", &Timer::minutes)
      .field("seconds", &Timer::seconds)
      .field("RunOnce", &Timer::RunOnce)
      .field("TimerPanel", &Timer::TimerPanel)
      .op("startTimer", &Timer::startTimer)
      .staticField("_instance", &Timer::_instance);
}

void Timer::awake() {
  _instance = this;
}

void Timer::update() {
  if (!stop) countdownStep();
}

void Timer::startTimer(float from) {
  timeLeft = from;
  stop = false;
  // Sets `minutes` and `seconds` for the new time before the display routine starts reading them.
  countdownStep();
  startRoutine(showTime());
}

void Timer::countdownStep() {
  timeLeft -= engine().time().deltaTime();
  minutes = std::floor(timeLeft / kSecondsPerMinute);
  // The cap keeps rounding from showing 60: with 119.7 s left, the remainder 59.7 becomes 59 and
  // the label reads 1:59.
  seconds = std::min(std::fmod(timeLeft, kSecondsPerMinute), kLastSecond);
  // Floor turns any time below zero into -1 minutes or less, so exactly 0 s left does not yet
  // count as run out.
  if (minutes >= 0) return;
  minutes = 0;
  seconds = 0;
  timeRanOut();
}

void Timer::timeRanOut() {
  // The countdown keeps running below zero and comes here every frame, so the flag stops repeated
  // failures.
  if (RunOnce) return;
  RunOnce = true;
  const auto* counter = EnemyCounter::_instance.get();
  if (!counter || counter->TaskLeft == 0) return;
  if (auto* hud = GamePlayUIController::share.get()) {
    hud->TimeOut = true;
    hud->LevelFailMethod();
  }
}

Routine Timer::showTime() {
  while (!stop) {
    co_await waitSeconds(kLabelRefreshSeconds);
    setLabel(_TimerLabel, clockText(minutes, seconds));
  }
}

}  // namespace hs::game
