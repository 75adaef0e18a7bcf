// SDL events to the engine's input: keys by their lowercase SDL names
// ("escape", "w", "left alt", "up", "space"), mouse buttons 0 left, 1 right,
// 2 middle, and per-frame axes. "Mouse X" / "Mouse Y" are the frame's pointer
// motion in pixels × 0.1 (y up), "Mouse ScrollWheel" 0.1 per wheel notch;
// "Horizontal" / "Vertical" are -1…1 from the arrows and WASD. The device's
// accelerometer, where there is one, gives the tilt (Input::tilt).
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace hs::desktop {

inline constexpr float kMouseAxisScale = 0.1f;

// The engine's number of an SDL mouse button, or -1 for the side buttons.
int engineMouseButton(int sdlButton);

// The tilt of a device whose accelerometer reads `gravity` (SDL's axes: x
// right, y top, z out of the screen, in portrait; the reading points away
// from the ground) while its screen shows `orientation`: degrees turned about
// the screen's normal, clockwise positive. An unknown orientation is taken as
// landscape, the game's shape.
float tiltFromGravity(Vec3 gravity, SDL_DisplayOrientation orientation);

// The device's first accelerometer, open while this lives; its readings come
// as SDL_SENSORUPDATE events. None on most desktops, which is normal.
class TiltSensor {
 public:
  TiltSensor();
  ~TiltSensor();
  TiltSensor(const TiltSensor&) = delete;
  TiltSensor& operator=(const TiltSensor&) = delete;

 private:
  SDL_Sensor* sensor_ = nullptr;
};

// Told every change the feed makes, as a scenario command ("set key w down",
// "set mouse button 0 up", "set mouse button 0 down on ui", "set axis \"Mouse X\" 0.3",
// "tilt 12.5"); axes and the tilt only when they change.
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
  void feedGravity(const float reading[3]);
  void releaseAll();

  Input& input_;
  InputNote note_;
  std::map<std::string, float> axes_;
  std::set<std::string> heldKeys_;
  std::set<int> heldButtons_;
  float motionX_ = 0, motionY_ = 0, wheel_ = 0;
  std::optional<Vec3> gravity_;  // the accelerometer's readings, smoothed
  std::optional<float> tilt_;    // the tilt last given to the engine
  bool pointerOverUi_ = false;
};

}  // namespace hs::desktop
