/*
 * Adapts the desktop GameWindow to the ScenarioWindow interface, turning a closed window or a
 * screenshot problem into a Failure. Callers get one only through openScenarioWindow, which
 * reports trouble as a line on `err` and a null result. Without HAULSTRIKE_HAS_DESKTOP that
 * function always refuses.
 */
#include "app/scenario/window.h"

#include "app/scenario/session.h"

#ifdef HAULSTRIKE_HAS_DESKTOP
#include "platform/desktop/desktop.h"
#endif

namespace hs::app::scenario {

#ifdef HAULSTRIKE_HAS_DESKTOP

namespace {

class DesktopScenarioWindow : public ScenarioWindow {
 public:
  DesktopScenarioWindow(std::ostream& err, WindowSize size, WindowUse use)
      : use_(use),
        window_(err, use == WindowUse::Play ? WindowInput::Player : WindowInput::Script, size) {}

  void attach(Engine& engine, PlayerInputNote note) override {
    window_.attach(engine, std::move(note));
  }
  void detach() override { window_.detach(); }
  bool closed() const override { return window_.closed(); }
  float frame(float seconds) override {
    // Checked before the wait, so a closed window neither waits nor runs another frame; one closed
    // during the wait fails on the next call.
    if (window_.closed()) throw Failure("the window was closed");
    // Play drops the caller's length for the measured one, so callers must count time by the
    // return value.
    if (use_ == WindowUse::Play) seconds = static_cast<float>(window_.waitForFrameStart());
    window_.frame(seconds);
    return seconds;
  }
  void screenshot(const std::filesystem::path& file) override {
    std::string problem = window_.screenshot(file);
    if (!problem.empty()) throw Failure(problem);
  }

 private:
  WindowUse use_;
  GameWindow window_;
};

}  // namespace

std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err, WindowSize size,
                                                   WindowUse use) {
  try {
    // Only runtime_error becomes a null result; other exceptions reach the caller.
    return std::make_unique<DesktopScenarioWindow>(err, size, use);
  } catch (const std::runtime_error& e) {
    err << "haulstrike: " << e.what() << "\n";
    return nullptr;
  }
}

#else

std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err, WindowSize, WindowUse) {
  err << "haulstrike: this build has no desktop front end; run headless\n";
  return nullptr;
}

#endif

}  // namespace hs::app::scenario
