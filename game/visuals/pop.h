// The "pop" of a HUD element that just appeared or changed: it starts at
// `peak` times its size and eases back to 1 over `seconds`.
#pragma once

#include <algorithm>

namespace hs::game {

inline float popScale(float age, float seconds, float peak) {
  float left = seconds > 0 ? 1 - std::clamp(age / seconds, 0.0f, 1.0f) : 0.0f;
  return 1 + (peak - 1) * left * left;
}

}  // namespace hs::game
