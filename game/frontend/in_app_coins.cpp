/*
 * Rewrites the coin label on every update; without a store controller the label keeps its text.
 */
#include "game/frontend/in_app_coins.h"

#include "game/core/show_hide.h"
#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

void InAppCoins::update() {
  if (const auto* coins = StoreController::Instance.get())
    setLabel(_CoinsCount, shortestFloatText(coins->totalScore));
}

}  // namespace hs::game
