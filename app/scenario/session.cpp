#include "app/scenario/session.h"

#include <cmath>

#include "app/scenario/window.h"

namespace hs::app::scenario {

Session::Session(Engine& engine, std::filesystem::path directory, float frameTime,
                 ScenarioWindow* window)
    : engine_(engine),
      directory_(std::move(directory)),
      frameTime_(frameTime),
      window_(window),
      resolver_(engine) {
  if (window_) window_->attach(engine_);
}

Session::~Session() {
  if (window_) window_->detach();
}

std::filesystem::path Session::resolve(const std::string& path) const {
  std::filesystem::path written(path);
  return written.is_absolute() ? written : directory_ / written;
}

void Session::advanceFrames(long frames) {
  for (long i = 0; i < frames; ++i)
    if (window_)
      window_->frame(frameTime_);
    else
      engine_.frame(frameTime_);
}

long Session::framesFor(double seconds) const {
  return static_cast<long>(std::ceil(seconds / frameTime_ - 1e-6));
}

void Session::screenshot(const std::string& file) {
  if (!window_)
    throw Failure("screenshot needs a window: run the script with run-scenario --windowed");
  window_->screenshot(resolve(file));
}

GameObject& Session::object(const std::string& path) {
  GameObject* found = engine_.findByPath(path);
  if (!found) throw Failure("no object \"" + path + "\"");
  return *found;
}

}  // namespace hs::app::scenario
