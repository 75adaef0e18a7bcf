// The commands of scenario scripts (docs/scenarios.md), by name.
#pragma once

#include <functional>
#include <string_view>

#include "app/scenario/line.h"
#include "app/scenario/session.h"

namespace hs::app::scenario {

using Action = std::function<void(Session&)>;
// Reads the rest of a command's line and returns what the command does.
using CommandParser = Action (*)(Line&);

// The parser of the command `name` (a line's first word), or null.
CommandParser findCommand(std::string_view name);

}  // namespace hs::app::scenario
