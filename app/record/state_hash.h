// A fingerprint of the whole game state, to check that a replay (or another
// build) reaches exactly the same state: the saved-settings store, every
// scene object (path, tag, active flag, local transform) with every reflected
// field of its components, every static field, and the time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/runtime.h"

namespace hs::app {

std::uint64_t stateHash(Engine& engine);

// 16 lowercase hex digits.
std::string hashText(std::uint64_t hash);

}  // namespace hs::app
