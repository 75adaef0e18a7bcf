// Object paths in scenario scripts: "/"-separated steps from the roots of the
// scene (persistent objects first). A step is a name; "#N", the Nth child (at
// the start, the Nth root); "[Type]", an object with that component at or below
// this level; or "{tag}", an object with that tag at or below this level.
// Where a step fits several objects, the first in scene order for which the
// rest of the path leads somewhere wins. Inactive objects are found too.
#pragma once

#include <string_view>

#include "platform/engine/runtime.h"

namespace hs::app::scenario {

// Throws SyntaxError for a step that cannot be right: an empty step, an index
// too large, an unknown component type. ("#x" with other than digits is a name.)
void checkObjectPath(std::string_view path);

// The object the path leads to, or null.
GameObject* findObject(const Engine& engine, std::string_view path);

}  // namespace hs::app::scenario
