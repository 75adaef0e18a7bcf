/*
 * Plays by two independent actions on each step: it sets the active vehicle's inputs, and on every
 * 60th call it presses one button. A single frame counter times the presses and shapes the
 * steering. The choice of button draws on the engine's random source, so it depends on the seed,
 * and successful presses are logged and counted for the final report.
 */
#include "app/demo.h"

#include "platform/engine.h"
#include "platform/engine/ui.h"
#include "platform/vehicle.h"

#include <array>
#include <cmath>

namespace hs::app {

namespace {

// Buttons a player presses to go back rather than on.
bool leadsBack(const std::string& path) {
  // Matched case-sensitively anywhere in the full path, so a word in a parent's name counts as
  // well.
  static constexpr std::array<std::string_view, 6> kBackWords = {"Back", "Exit", "Home",
                                                                 "Quit", "No",   "Close"};
  for (std::string_view word : kBackWords)
    if (path.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

void Demo::step() {
  drive();
  if (++frame_ % kFramesPerAction == 0) pressAButton();
}

void Demo::drive() {
  VehicleController* vehicle = VehicleController::activePlayerVehicle.get();
  if (!vehicle || !vehicle->gameObject().activeInHierarchy()) return;
  // Steering swings between -0.4 and 0.4. The sine's argument grows by 1/90 per frame, so one full
  // weave takes about 565 frames (2π × 90).
  vehicle->throttleInput = 0.6f;
  vehicle->steerInput = 0.4f * std::sin(static_cast<float>(frame_) / 90.0f);
}

void Demo::pressAButton() {
  std::vector<Button*> onward, back;
  for (Button* button : engine_.findObjectsOfType<Button>())
    if (button->pressable())
      (leadsBack(button->gameObject().path()) ? back : onward).push_back(button);
  // Back buttons are pressed only when nothing leads on, which gets the demo out of dead ends.
  std::vector<Button*>& pool = onward.empty() ? back : onward;
  if (pool.empty()) return;
  int pick = engine_.application().randomRange(0, static_cast<int>(pool.size()));
  Button* button = pool[static_cast<std::size_t>(pick)];
  // Read before the press, so the log line doesn't rely on the button outliving what it sets off.
  std::string path = button->gameObject().path();
  if (button->press()) {
    ++presses_;
    out_ << "demo: frame " << engine_.time().frameCount() << ": pressed " << path << "\n";
  }
}

void Demo::report() const {
  out_ << "demo: pressed " << presses_ << " buttons\n";
}

}  // namespace hs::app
