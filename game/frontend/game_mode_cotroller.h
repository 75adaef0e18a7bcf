// Records the commando game mode: alone or team.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class GameModeCotroller : public Component {
 public:
  void AloneGameMode();
  void TeamGameMode();

  static void reflect(TypeBuilder<GameModeCotroller>& t) {
    t.op("AloneGameMode", &GameModeCotroller::AloneGameMode)
        .op("TeamGameMode", &GameModeCotroller::TeamGameMode);
  }
};

}  // namespace hs::game
