// The size a desktop window opens at. Header only, so the command line can
// take it in builds without the desktop front end too.
#pragma once

namespace hs {

// In points; the player may resize the window after it opens.
struct WindowSize {
  int width = 1280;
  int height = 720;
};

}  // namespace hs
