// Floats as the commando screens show them: the shortest text that reads back
// as the same float (1500, 99.5).
#pragma once

#include <charconv>
#include <string>

namespace hs::game {

inline std::string shortestFloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace hs::game
