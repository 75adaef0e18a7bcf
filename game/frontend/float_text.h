// Floats as the commando screens show them: the fewest digits that read back
// as the same float, always in plain decimals (1500, 99.5, 100000 — never 1e+05).
#pragma once

#include <charconv>
#include <string>

namespace hs::game {

inline std::string shortestFloatText(float value) {
  // Wide enough for any float in fixed notation (FLT_MAX has 39 digits, the
  // smallest subnormal 45 decimals after the point).
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace hs::game
