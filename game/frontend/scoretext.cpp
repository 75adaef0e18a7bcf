#include "game/frontend/scoretext.h"

#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/ui_helpers.h"

namespace hs::game {

void scoretext::update() {
  if (const auto* coins = StoreController::Instance.get())
    setLabel(ScoreText, shortestFloatText(coins->score));
}

}  // namespace hs::game
