// Records the commando difficulty: 0 easy, 1 medium, 2 hard.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class DifficuiltyController : public Component {
 public:
  void GameDifficulty(int index);

  static void reflect(TypeBuilder<DifficuiltyController>& t) {
    t.op("GameDifficulty", &DifficuiltyController::GameDifficulty);
  }
};

}  // namespace hs::game
