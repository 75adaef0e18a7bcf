// The mission countdown: shows minutes and seconds and fails the mission once
// when the time runs out with a task still open.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class Timer : public Component {
 public:
  Ref<Text> _TimerLabel;
  // Set when the component wakes.
  static inline Ref<Timer> _instance;
  // Remaining seconds; may go below 0.
  float timeLeft = 0;
  // While set the countdown does not run; only startTimer clears it.
  bool stop = true;
  float minutes = 0;
  float seconds = 0;
  // The time-out has been handled; never cleared.
  bool RunOnce = false;
  // Frames the countdown; shown and hidden by the notifications.
  Ref<GameObject> TimerPanel;

  void awake() override;
  void update() override;

  // (Re)starts the countdown at `from` seconds and starts one more display routine.
  void startTimer(float from);

  static void reflect(TypeBuilder<Timer>& t);

 private:
  void countdownStep();
  void timeRanOut();
  // Refreshes the label every 0.2 s of game time while the countdown runs.
  Routine showTime();
};

}  // namespace hs::game
