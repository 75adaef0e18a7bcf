// What the bot sees on screen: the buttons a player can press now, found by
// what they do (the operation their click calls), and the panels shown.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine.h"

namespace hs::app::autoplay {

// The first pressable button whose click calls `Type.operation` (with
// `argument` when given); nullptr when none is on screen.
Button* findButton(const Engine& engine, std::string_view typeAndOperation,
                   std::optional<int> argument = std::nullopt);

bool canPress(const Engine& engine, std::string_view typeAndOperation,
              std::optional<int> argument = std::nullopt);

}  // namespace hs::app::autoplay
