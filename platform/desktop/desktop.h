// The desktop front end: an SDL2 window with OpenGL 3.3, the scene drawn from
// the current camera, the UI drawn and clicked through Dear ImGui, the keyboard
// and mouse fed to the engine's input, and the simulated ads shown full screen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/desktop/window_size.h"
#include "platform/engine/runtime.h"

namespace hs {

// Who acts on the game in a window: the player (keyboard, mouse and UI clicks
// reach the engine) or a script (the window only shows; nothing it receives
// changes the game, so a scripted run stays deterministic).
enum class WindowInput { Player, Script };

// A game window that draws the frames of one engine at a time. Opening it
// throws std::runtime_error with a one-line reason when no window or OpenGL 3.3
// context can be made.
class GameWindow {
 public:
  GameWindow(std::ostream& err, WindowInput input, WindowSize size = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Draws `engine`'s frames from now on (and plays its sounds); detach before
  // the engine goes away. With player input, `note` is told everything the
  // player does, as scenario commands ("set key w down", "press Canvas/Play",
  // "ads close admob.interstitial"), as it reaches the game. The player's
  // clicks take effect between frames, before the next one starts.
  void attach(Engine& engine, std::function<void(const std::string&)> note = {});
  void detach();

  // True once the player has closed the window.
  bool closed() const;
  // Real seconds since the previous call, at least 1/120 s (it waits out the
  // rest, so a display without vertical sync does not spin the CPU).
  double waitForFrameStart();
  // Runs one frame of the attached engine, drawn and shown.
  void frame(float seconds);
  // Draws the attached engine's current state again and writes it as an RGB
  // PNG; returns "" or why the file could not be written.
  std::string screenshot(const std::filesystem::path& file);

 private:
  struct Parts;
  struct Attached;
  void runClicks();
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<Attached> attached_;
};

struct DesktopOptions {
  // Frames to run before the window closes by itself; -1 runs until closed.
  long long maxFrames = -1;
  WindowSize size;
};

// Runs the game in a window until it is closed, the game quits or maxFrames
// have run. Returns 0, or 1 with a one-line reason on `err` when no window or
// OpenGL 3.3 context can be made. With HAULSTRIKE_SCREENSHOT set to a file
// name, the last frame is saved there as a PNG.
int runDesktop(Engine& engine, std::ostream& err, const DesktopOptions& options = {});

}  // namespace hs
