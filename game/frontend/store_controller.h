// The commando coin economy: coins owned and earned in this scene, the best
// score, health boxes and grenades, all kept in the saved-settings store.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class StoreController : public Component {
 public:
  // The instance that registered last.
  static inline Ref<StoreController> Instance;

  // Coins earned since this scene loaded; never stored.
  float score = 0;
  // Coins owned.
  float totalScore = 0;
  // Best `score` so far.
  float highscore = 0;
  int TotalHealthPackets = 0;
  int TotalGernades = 0;
  // Gates the watch-video buttons.
  bool IsAdReady = false;

  // Registers and loads the balances already when waking, so that the mission
  // set-up (which runs when it wakes) can credit its first-time gift.
  void awake() override;
  void start() override;
  void update() override;

  void PurchasCoins(float Amount);
  // Spends only when enough coins are held; otherwise nothing changes.
  void ConsumeCoins(float Amount);
  // Adds the boxes even when the coins do not suffice.
  void PurchaseHealthBoxes(int Amount);
  // Removes exactly one box when `Amount` boxes are held.
  void ConsumeHealthBoxes(int Amount);
  // Adds the grenades even when the coins do not suffice.
  void PurchaseGernades(int amount);
  void ConsumeGernades(int Amount);
  void SkipBtnClick();
  void WatchVideo_Health();
  void WatchVideo_Gernade();
  void WatchVideo_Coins();

  static void reflect(TypeBuilder<StoreController>& t);

 private:
  void registerAndLoad();
  // Writes 1 under `flag` when a video can be offered, else shows the no-network panel.
  void offerVideo(std::string_view flag);
};

}  // namespace hs::game
