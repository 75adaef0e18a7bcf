/*
 * Copies the store controller's score into the label every frame; without a controller the label
 * keeps its last text.
 */
#include "game/frontend/scoretext.h"

#include "game/core/show_hide.h"
#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

void scoretext::update() {
  if (const auto* coins = StoreController::Instance.get())
    setLabel(ScoreText, shortestFloatText(coins->score));
}

}  // namespace hs::game
