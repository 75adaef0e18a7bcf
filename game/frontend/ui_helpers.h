// Text of stored values as the menus' labels show them.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace hs::game {

// A stored integer as the labels show it: plain decimal.
inline std::string storedIntText(Engine& engine, std::string_view key) {
  return std::to_string(engine.store().getInt(key));
}

}  // namespace hs::game
