// The desktop front end: an SDL2 window with OpenGL 3.3, the scene drawn from
// the current camera, the UI drawn and clicked through Dear ImGui, the keyboard
// and mouse fed to the engine's input, and the simulated ads shown full screen.
#pragma once

#include <ostream>

#include "platform/engine/runtime.h"

namespace hs {

struct DesktopOptions {
  // Frames to run before the window closes by itself; -1 runs until closed.
  long long maxFrames = -1;
};

// Runs the game in a window until it is closed, the game quits or maxFrames
// have run. Returns 0, or 1 with a one-line reason on `err` when no window or
// OpenGL 3.3 context can be made. With HAULSTRIKE_SCREENSHOT set to a file
// name, the last frame is saved there as a PNG.
int runDesktop(Engine& engine, std::ostream& err, const DesktopOptions& options = {});

}  // namespace hs
