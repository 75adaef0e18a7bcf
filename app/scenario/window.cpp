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
  explicit DesktopScenarioWindow(std::ostream& err) : window_(err, WindowInput::Script) {}

  void attach(Engine& engine) override { window_.attach(engine); }
  void detach() override { window_.detach(); }
  void frame(float seconds) override {
    if (window_.closed()) throw Failure("the window was closed");
    window_.frame(seconds);
  }
  void screenshot(const std::filesystem::path& file) override {
    std::string problem = window_.screenshot(file);
    if (!problem.empty()) throw Failure(problem);
  }

 private:
  GameWindow window_;
};

}  // namespace

std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err) {
  try {
    return std::make_unique<DesktopScenarioWindow>(err);
  } catch (const std::runtime_error& e) {
    err << "haulstrike: " << e.what() << "\n";
    return nullptr;
  }
}

#else

std::unique_ptr<ScenarioWindow> openScenarioWindow(std::ostream& err) {
  err << "haulstrike: this build has no desktop front end; run the scenarios headless\n";
  return nullptr;
}

#endif

}  // namespace hs::app::scenario
