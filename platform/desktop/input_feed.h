// SDL events to the engine's input: keys by their lowercase SDL names
// ("escape", "w", "left alt", "up", "space"), mouse buttons 0 left, 1 right,
// 2 middle, and per-frame axes. "Mouse X" / "Mouse Y" are the frame's pointer
// motion in pixels × 0.1 (y up), "Mouse ScrollWheel" 0.1 per wheel notch;
// "Horizontal" / "Vertical" are -1…1 from the arrows and WASD.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/engine/input.h"

namespace hs::desktop {

inline constexpr float kMouseAxisScale = 0.1f;

// The engine's number of an SDL mouse button, or -1 for the side buttons.
int engineMouseButton(int sdlButton);

// Told every change the feed makes, as a scenario command ("set key w down",
// "set mouse button 0 up", "set mouse button 0 down on ui", "set axis \"Mouse X\" 0.3");
// axes only when they change.
using InputNote = std::function<void(const std::string& command)>;

class InputFeed {
 public:
  explicit InputFeed(Input& input, InputNote note = {}) : input_(input), note_(std::move(note)) {}

  void handle(const SDL_Event& event);
  // Sets the axes from what the frame's events brought.
  void finishFrame();
  // Whether the pointer is over a UI control in the frame last drawn: a press
  // there is taken by the UI (Input::mouseButtonTakenByUi).
  void setPointerOverUi(bool over) { pointerOverUi_ = over; }

 private:
  void setKey(const std::string& key, bool down);
  void setMouseButton(int button, bool down);
  void setAxis(const std::string& axis, float value);
  void releaseAll();

  Input& input_;
  InputNote note_;
  std::map<std::string, float> axes_;
  std::set<std::string> heldKeys_;
  std::set<int> heldButtons_;
  float motionX_ = 0, motionY_ = 0, wheel_ = 0;
  bool pointerOverUi_ = false;
};

}  // namespace hs::desktop
