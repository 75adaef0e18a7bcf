#include "platform/desktop/input_feed.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/desktop/command_text.h"
#include "platform/engine/value.h"

namespace hs::desktop {

namespace {

// SDL gives an empty name for a key it cannot name, and setKey() drops those. Taking each byte as
// unsigned char keeps std::tolower defined for the non-ASCII bytes of a UTF-8 name.
std::string keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// Opposite keys cancel (1 - 1 = 0), while a letter and its arrow held together still count once.
float axisOf(const Input& input, const char* negative, const char* negativeArrow,
             const char* positive, const char* positiveArrow) {
  float value = 0;
  if (input.getKey(positive) || input.getKey(positiveArrow)) value += 1;
  if (input.getKey(negative) || input.getKey(negativeArrow)) value -= 1;
  return value;
}

// Share of each accelerometer reading taken into the smoothed gravity: the
// sensor is noisy, and a steering tilt should not tremble.
constexpr float kGravitySmoothing = 0.2f;
// The tilt goes to the engine in steps of this many degrees, so a device
// resting still records no stream of tiny changes.
constexpr float kTiltStep = 0.1f;

}  // namespace

float tiltFromGravity(Vec3 gravity, SDL_DisplayOrientation orientation) {
  // The screen's up and right in the device's axes.
  Vec3 up{1, 0, 0}, right{0, -1, 0};  // landscape, the device's right side up
  if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED)
    up = {-1, 0, 0}, right = {0, 1, 0};
  else if (orientation == SDL_ORIENTATION_PORTRAIT)
    up = {0, 1, 0}, right = {1, 0, 0};
  else if (orientation == SDL_ORIENTATION_PORTRAIT_FLIPPED)
    up = {0, -1, 0}, right = {-1, 0, 0};
  // Turned clockwise, the reading (straight up) leans to the screen's left.
  return std::atan2(-dot(gravity, right), dot(gravity, up)) / kDegToRad;
}

TiltSensor::TiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
}

TiltSensor::~TiltSensor() {
  if (sensor_) SDL_SensorClose(sensor_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

int engineMouseButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

void InputFeed::setKey(const std::string& key, bool down) {
  if (key.empty()) return;
  input_.setKey(key, down);
  if (note_) note_("set key " + commandWord(key) + (down ? " down" : " up"));
  if (down)
    heldKeys_.insert(key);
  else
    heldKeys_.erase(key);
}

// Keys and buttons held when the window loses focus would never see their release.
void InputFeed::releaseAll() {
  // Loops over a copy, because setKey() erases from heldKeys_ and would invalidate the iterator.
  // The buttons below need the same.
  for (const std::string& key : std::set<std::string>(heldKeys_))
    setKey(key, false);
  for (int button : std::set<int>(heldButtons_))
    setMouseButton(button, false);
  heldKeys_.clear();
  heldButtons_.clear();
}

void InputFeed::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!event.key.repeat) setKey(keyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (int button = engineMouseButton(event.button.button); button >= 0)
        setMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      motionX_ += static_cast<float>(event.motion.xrel);
      motionY_ += static_cast<float>(event.motion.yrel);
      break;
    case SDL_MOUSEWHEEL:
      wheel_ += static_cast<float>(event.wheel.y);
      break;
    case SDL_SENSORUPDATE:  // only the accelerometer is open
      feedGravity(event.sensor.data);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
      break;
    default:
      break;
  }
}

void InputFeed::setMouseButton(int button, bool down) {
  // Only a press can belong to the UI; a release over a control is passed on as a plain release.
  bool onUi = down && pointerOverUi_;
  input_.setMouseButton(button, down);
  if (onUi) input_.takeMouseButtonForUi(button);
  if (down)
    heldButtons_.insert(button);
  else
    heldButtons_.erase(button);
  if (note_)
    note_("set mouse button " + std::to_string(button) + (down ? " down" : " up") +
          (onUi ? " on ui" : ""));
}

void InputFeed::setAxis(const std::string& axis, float value) {
  // Input gets the value every frame; only the note is held back when nothing changed.
  input_.setAxis(axis, value);
  // An axis never set reads as 0.
  auto [known, added] = axes_.try_emplace(axis, 0.0f);
  if (known->second == value) return;
  known->second = value;
  if (note_) note_("set axis " + commandWord(axis) + " " + Value(value).toText());
}

void InputFeed::feedGravity(const float reading[3]) {
  Vec3 now{reading[0], reading[1], reading[2]};
  gravity_ = gravity_ ? lerp(*gravity_, now, kGravitySmoothing) : now;
  float steps = std::round(tiltFromGravity(*gravity_, SDL_GetDisplayOrientation(0)) / kTiltStep);
  // Adding 0 turns a level -0 into 0, which is how it is written down.
  float tilt = steps * kTiltStep + 0.0f;
  if (tilt_ == tilt) return;
  tilt_ = tilt;
  input_.setTilt(tilt);
  if (note_) note_("tilt " + Value(tilt).toText());
}

void InputFeed::finishFrame() {
  setAxis("Mouse X", motionX_ * kMouseAxisScale);
  // SDL counts y downwards, hence the minus: 30 pixels up arrive as -30 and give 3.
  setAxis("Mouse Y", -motionY_ * kMouseAxisScale);
  setAxis("Mouse ScrollWheel", wheel_ * kMouseAxisScale);
  setAxis("Horizontal", axisOf(input_, "a", "left", "d", "right"));
  setAxis("Vertical", axisOf(input_, "s", "down", "w", "up"));
  motionX_ = motionY_ = wheel_ = 0;
}

}  // namespace hs::desktop
