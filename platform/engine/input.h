// Input state of one frame: keys, mouse buttons and named axes. The desktop
// front end feeds it from SDL; headless runs and scripts set it directly.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace hs {

// Keys by name: "escape" (the back key), "left alt", "left ctrl", "w", "space", …
class Input {
 public:
  bool getKey(std::string_view key) const;
  bool getKeyDown(std::string_view key) const;
  bool getKeyUp(std::string_view key) const;
  // The back key: Escape on desktop, Android's back button.
  bool backPressed() const { return getKeyDown("escape"); }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"; 0 when unknown.
  float getAxis(std::string_view axis) const;

  void setKey(std::string_view key, bool down);
  void setMouseButton(int button, bool down);
  void setAxis(std::string_view axis, float value);

  // Called by the frame loop: the edges of the previous frame are cleared.
  void beginFrame();

 private:
  std::set<std::string, std::less<>> held_, pressed_, released_;
  std::set<int> mouseHeld_, mousePressed_;
  std::map<std::string, float, std::less<>> axes_;
};

}  // namespace hs
