// The consumables panel: buy grenades and health boxes with coins.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class StoreController;

class StorePanel : public Component {
 public:
  // Unit prices for the affordability check; the charge itself is the store controller's.
  float GernadPrice = 0;
  float MidKitPrice = 0;
  Ref<Text> GernaCount;
  Ref<Text> CoinsCount;
  Ref<Text> HealthPackets;
  Ref<GameObject> CurrentPanel;
  Ref<GameObject> PreviousPanel;

  // Refreshes the counters while the game is not paused.
  void update() override;

  void PurchaseGernade(int amount);
  void PurchaseMeidKit(int amount);
  void CloseBtnClick();

  static void reflect(TypeBuilder<StorePanel>& t);

 private:
  bool affords(float unitPrice, int amount) const;
  // Buys `amount` items through `buy` when the coins cover them, else refuses with `refusedFlag`.
  void purchase(float unitPrice, int amount, void (StoreController::*buy)(int),
                std::string_view refusedFlag);
  // Opens the insufficient-amount panel, then marks which item it concerns.
  void refuse(std::string_view flag);
};

}  // namespace hs::game
