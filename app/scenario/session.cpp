#include "app/scenario/session.h"

#include <cmath>

namespace hs::app::scenario {

Session::Session(Engine& engine, std::filesystem::path directory, float frameTime)
    : engine_(engine), directory_(std::move(directory)), frameTime_(frameTime), resolver_(engine) {}

std::filesystem::path Session::resolve(const std::string& path) const {
  std::filesystem::path written(path);
  return written.is_absolute() ? written : directory_ / written;
}

void Session::advanceFrames(long frames) {
  for (long i = 0; i < frames; ++i)
    engine_.frame(frameTime_);
}

long Session::framesFor(double seconds) const {
  return static_cast<long>(std::ceil(seconds / frameTime_ - 1e-6));
}

GameObject& Session::object(const std::string& path) {
  GameObject* found = engine_.findByPath(path);
  if (!found) throw Failure("no object \"" + path + "\"");
  return *found;
}

}  // namespace hs::app::scenario
