// What the player does in a window, written as scenario commands
// (docs/scenarios.md), so that a session can be recorded and replayed.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace hs::desktop {

// A name as a command word: bare, or "quoted" when it holds spaces or quotes
// or starts like a comment, a value or a path step.
std::string commandWord(std::string_view text);

// The object's path: names, with "#N" for a child whose name an earlier
// sibling shares, as one command word.
std::string commandPath(const GameObject& object);

}  // namespace hs::desktop
