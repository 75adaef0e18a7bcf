/*
 * Shows the balances of StoreController::Instance and sends both buy buttons down one path. Each
 * button hands purchase a unit price, a controller method and a flag; purchase tests the price
 * first, then calls the method or refuses. The test has to happen here because the controller adds
 * items whether or not the coins cover them. With no controller registered, the labels keep their
 * text and purchases do nothing.
 */
#include "game/frontend/store_panel.h"

#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/unsufficienct_amount_panel.h"

namespace hs::game {

void StorePanel::reflect(TypeBuilder<StorePanel>& t) {
  t.field("GernadPrice", &StorePanel::GernadPrice)
      .field("MidKitPrice", &StorePanel::MidKitPrice)
      .field("GernaCount", &StorePanel::GernaCount)
      .field("CoinsCount", &StorePanel::CoinsCount)
      .field("HealthPackets", &StorePanel::HealthPackets)
      .field("CurrentPanel", &StorePanel::CurrentPanel)
      .field("PreviousPanel", &StorePanel::PreviousPanel)
      .op("PurchaseGernade", &StorePanel::PurchaseGernade)
      .op("PurchaseMeidKit", &StorePanel::PurchaseMeidKit)
      .op("CloseBtnClick", &StorePanel::CloseBtnClick);
}

void StorePanel::update() {
  if (engine().time().timeScale() == 0) return;
  const auto* coins = StoreController::Instance.get();
  if (!coins) return;
  setLabel(GernaCount, std::to_string(coins->TotalGernades));
  setLabel(CoinsCount, shortestFloatText(coins->totalScore));
  setLabel(HealthPackets, std::to_string(coins->TotalHealthPackets));
}

bool StorePanel::affords(float unitPrice, int amount) const {
  const auto* coins = StoreController::Instance.get();
  // A total equal to the balance is affordable: at a unit price of 100, 250 coins cover 2 items
  // but not 3.
  return coins && coins->totalScore - unitPrice * static_cast<float>(amount) >= 0;
}

void StorePanel::refuse(std::string_view flag) {
  if (auto* panel = UnsufficienctAmountPanel::share.get()) panel->ShowUnsuffienPanel();
  engine().store().setInt(flag, 1);
}

// buy is a pointer to a controller method, which lets grenades and health boxes share the same
// check and refusal.
void StorePanel::purchase(float unitPrice, int amount, void (StoreController::*buy)(int),
                          std::string_view refusedFlag) {
  auto* coins = StoreController::Instance.get();
  if (!coins) return;
  if (affords(unitPrice, amount))
    (coins->*buy)(amount);
  else
    refuse(refusedFlag);
}

void StorePanel::PurchaseGernade(int amount) {
  purchase(GernadPrice, amount, &StoreController::PurchaseGernades, keys::kGernadesFlag);
}

void StorePanel::PurchaseMeidKit(int amount) {
  purchase(MidKitPrice, amount, &StoreController::PurchaseHealthBoxes, keys::kHealthFlag);
}

void StorePanel::CloseBtnClick() {
  setShown(CurrentPanel, false);
  setShown(PreviousPanel, true);
}

}  // namespace hs::game
