/*
 * Advances the scaled and unscaled clocks together; negative frame times count as 0, so neither
 * runs backwards.
 */
#include "platform/engine/time.h"

#include <algorithm>

namespace hs {

void Time::beginFrame(float realSeconds) {
  unscaledDeltaTime_ = std::max(realSeconds, 0.0f);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
}

}  // namespace hs
