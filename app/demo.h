// The autoplay demo: the game plays itself headless, pressing the buttons a
// player would press and driving whatever vehicle it is given.
#pragma once

#include <ostream>

namespace hs {
class Engine;
}

namespace hs::app {

class Demo {
 public:
  Demo(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  // Called before every frame: every second one pressable button of the
  // current screen is pressed (chosen by the seeded random source, preferring
  // buttons that lead on over those that lead back), and the player's vehicle,
  // when there is one, is driven forward with a gentle weave.
  void step();
  void report() const;

 private:
  static constexpr int kFramesPerAction = 60;

  void pressAButton();
  void drive();

  Engine& engine_;
  std::ostream& out_;
  int frame_ = 0;
  long long presses_ = 0;
};

}  // namespace hs::app
