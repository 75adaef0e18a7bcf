// The desktop window of a scripted or recorded run: `run-scenario --windowed`
// draws the script's frames into it and `screenshot` reads it back; a played,
// recorded or replayed session (`play --record`, `--replay`) runs in it too.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/desktop/window_size.h"
#include "platform/engine/runtime.h"

namespace hs::app::scenario {

// Show: the window only shows the frames (nothing it receives reaches the
// game). Play: the player's keys, mouse and clicks reach the game, and frames
// last as long as they really take.
enum class WindowUse { Show, Play };

// Told the player's inputs as scenario commands ("press Canvas/Play").
using PlayerInputNote = std::function<void(const std::string& command)>;

class ScenarioWindow {
 public:
  virtual ~ScenarioWindow() = default;
  // Draws `engine`'s frames from now on; detach before the engine goes away.
  virtual void attach(Engine& engine, PlayerInputNote note) = 0;
  virtual void detach() = 0;
  // True once the window has been closed.
  virtual bool closed() const = 0;
  // One frame of the attached engine, drawn: of `seconds` when showing, of
  // the real time since the last frame when playing. Returns the frame's
  // length. Throws Failure once the window has been closed.
  virtual float frame(float seconds) = 0;
  // Writes the window's picture of the current state as a PNG; throws Failure.
  virtual void screenshot(const std::filesystem::path& file) = 0;
};

// Opens the window at `size`, or says on `err` why it cannot (no display, a
// build without the desktop front end) and returns null.
std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err, WindowSize size,
                                                   WindowUse use = WindowUse::Show);

}  // namespace hs::app::scenario
