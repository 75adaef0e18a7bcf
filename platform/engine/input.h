// Input state of one frame: keys, mouse buttons and named axes. The desktop
// front end feeds it from SDL; headless runs and scripts set it directly.
// A change made between frames shows as an edge (down / up) in the next frame.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace hs {

// Keys by name: "escape" (the back key), "left alt", "left ctrl", "w", "space", …
// Mouse buttons: 0 left, 1 right, 2 middle.
class Input {
 public:
  bool getKey(std::string_view key) const;
  bool getKeyDown(std::string_view key) const;
  bool getKeyUp(std::string_view key) const;
  // The back key: Escape on desktop, Android's back button.
  bool backPressed() const { return getKeyDown("escape"); }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  // The held press of `button` landed on a UI control (a HUD button, a
  // slider): the control acts on it, so gameplay ignores it. True from the
  // press until its release.
  bool mouseButtonTakenByUi(int button) const;
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"; 0 when unknown.
  // An axis keeps its value until it is set again.
  float getAxis(std::string_view axis) const;
  // The device's tilt: degrees it is turned about the screen's normal,
  // clockwise (right side down) positive, as a steering wheel turns. Nothing
  // until a reading came (a desktop without a motion sensor never has one).
  std::optional<float> tilt() const { return tilt_; }

  // Held state changes at once; the down / up edge belongs to the next frame.
  void setKey(std::string_view key, bool down);
  void setMouseButton(int button, bool down);
  // Marks the held press of `button` as taken by a UI control; does nothing
  // when the button is not held. Called by whoever delivers presses to the UI.
  void takeMouseButtonForUi(int button);
  void setAxis(std::string_view axis, float value);
  // A reading of the tilt sensor, kept until the next one; one that is not
  // finite is no reading.
  void setTilt(float degrees);

  // Called by the frame loop when it samples input: the previous frame's edges
  // end and the changes made since become this frame's edges.
  void beginFrame();

 private:
  template <class Key>
  struct Buttons {
    std::set<Key, std::less<>> held, pressed, released, pendingPressed, pendingReleased;
    void set(const Key& key, bool down);
    void beginFrame();
  };

  Buttons<std::string> keys_;
  Buttons<int> mouse_;
  std::set<int> takenByUi_;
  std::map<std::string, float, std::less<>> axes_;
  std::optional<float> tilt_;
};

}  // namespace hs
