/*
 * Stores the difficulty index unchecked; LevelController ignores values outside 0 to 2.
 */
#include "game/frontend/difficuilty_controller.h"

#include "game/core/keys.h"

namespace hs::game {

void DifficuiltyController::GameDifficulty(int index) {
  engine().store().setInt(keys::kDifficulty, index);
}

}  // namespace hs::game
