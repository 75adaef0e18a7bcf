#include "game/frontend/in_app_coins.h"

#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/ui_helpers.h"

namespace hs::game {

void InAppCoins::update() {
  if (const auto* coins = StoreController::Instance.get())
    setLabel(_CoinsCount, shortestFloatText(coins->totalScore));
}

}  // namespace hs::game
