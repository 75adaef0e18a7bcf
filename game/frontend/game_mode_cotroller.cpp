/*
 * Saves the game mode in the store as a number, 0 or 1.
 */
#include "game/frontend/game_mode_cotroller.h"

#include "game/core/keys.h"

namespace hs::game {

void GameModeCotroller::AloneGameMode() {
  engine().store().setInt(keys::kGameMode, 0);
}

void GameModeCotroller::TeamGameMode() {
  engine().store().setInt(keys::kGameMode, 1);
}

}  // namespace hs::game
