// The desktop window of `run-scenario --windowed`: the script's frames are
// drawn into it as they run, and `screenshot` reads it back.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "platform/engine/runtime.h"

namespace hs::app::scenario {

class ScenarioWindow {
 public:
  virtual ~ScenarioWindow() = default;
  // Draws `engine`'s frames from now on; detach before the engine goes away.
  virtual void attach(Engine& engine) = 0;
  virtual void detach() = 0;
  // One frame of the attached engine, drawn. Throws Failure once the window
  // has been closed.
  virtual void frame(float seconds) = 0;
  // Writes the window's picture of the current state as a PNG; throws Failure.
  virtual void screenshot(const std::filesystem::path& file) = 0;
};

// Opens the window, or says on `err` why it cannot (no display, a build
// without the desktop front end) and returns null.
std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err);

}  // namespace hs::app::scenario
