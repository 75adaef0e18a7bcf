// The stored "PLAYER_CASH" changed by an amount: every reward and purchase goes
// through here, so the balance stays inside the 32-bit range (a balance near
// the limit plus a reward stays at the limit instead of wrapping negative).
#pragma once

#include "platform/engine.h"

namespace hs::game {

// Adds `amount` (negative: spends; wide, so that spending the smallest int
// is no overflow either) to the stored "PLAYER_CASH", saturating;
// returns the balance written.
int addPlayerCash(Store& store, long long amount);

}  // namespace hs::game
