/*
 * Holds the balances in members and writes each change through to the store, so other components
 * can read either Instance or the saved keys. The members are filled at awake and again at start,
 * after which the purchase and consume methods adjust and save them. Item purchases are charged
 * through ConsumeCoins. Grenade changes begin from the stored count, while coins and health boxes
 * begin from the members.
 */
#include "game/frontend/store_controller.h"

#include "game/core/keys.h"
#include "game/frontend/connectivity_calls.h"

namespace hs::game {

namespace {
// Coins charged for one health box or one grenade, so three of them cost 3 * 100 = 300.
constexpr float kItemPrice = 100;
}

void StoreController::reflect(TypeBuilder<StoreController>& t) {
  t.field("score", &StoreController::score)
      .field("totalScore", &StoreController::totalScore)
      .field("highscore", &StoreController::highscore)
      .field("TotalHealthPackets", &StoreController::TotalHealthPackets)
      .field("TotalGernades", &StoreController::TotalGernades)
      .field("IsAdReady", &StoreController::IsAdReady)
      .op("PurchasCoins", &StoreController::PurchasCoins)
      .op("ConsumeCoins", &StoreController::ConsumeCoins)
      .op("PurchaseHealthBoxes", &StoreController::PurchaseHealthBoxes)
      .op("ConsumeHealthBoxes", &StoreController::ConsumeHealthBoxes)
      .op("PurchaseGernades", &StoreController::PurchaseGernades)
      .op("ConsumeGernades", &StoreController::ConsumeGernades)
      .op("SkipBtnClick", &StoreController::SkipBtnClick)
      .op("WatchVideo_Health", &StoreController::WatchVideo_Health)
      .op("WatchVideo_Gernade", &StoreController::WatchVideo_Gernade)
      .op("WatchVideo_Coins", &StoreController::WatchVideo_Coins)
      .staticField("Instance", &StoreController::Instance);
}

void StoreController::awake() {
  registerAndLoad();
}

void StoreController::start() {
  registerAndLoad();
}

// Runs from both awake and start. The second pass replaces the members with the stored values,
// which picks up anything written to the store in between.
void StoreController::registerAndLoad() {
  Instance = this;
  auto& store = engine().store();
  highscore = store.getFloat(keys::kHighScore);
  totalScore = store.getFloat(keys::kTotalScore);
  TotalHealthPackets = store.getInt(keys::kHealthBoxes);
  TotalGernades = store.getInt(keys::kTotalGernades);
}

void StoreController::update() {
  // Only a strictly higher score is saved, so frames without a new best write nothing: with a best
  // of 500, a score of 500 is ignored and 600 is stored.
  if (score > highscore) {
    highscore = score;
    engine().store().setFloat(keys::kHighScore, score);
  }
}

// Earned coins raise both the scene's score and the owned balance. Only the balance is saved here;
// a new best score is saved by the next update.
void StoreController::PurchasCoins(float Amount) {
  score += Amount;
  totalScore += Amount;
  engine().store().setFloat(keys::kTotalScore, totalScore);
}

void StoreController::ConsumeCoins(float Amount) {
  // The balance may fall to exactly 0: with 300 coins, 300 can be spent and 301 is refused. The
  // caller is not told of a refusal.
  if (totalScore - Amount < 0) return;
  totalScore -= Amount;
  engine().store().setFloat(keys::kTotalScore, totalScore);
}

void StoreController::PurchaseHealthBoxes(int Amount) {
  TotalHealthPackets += Amount;
  ConsumeCoins(static_cast<float>(Amount) * kItemPrice);
  engine().store().setInt(keys::kHealthBoxes, TotalHealthPackets);
}

void StoreController::ConsumeHealthBoxes(int Amount) {
  if (TotalHealthPackets - Amount < 0) return;
  TotalHealthPackets -= 1;
  engine().store().setInt(keys::kHealthBoxes, TotalHealthPackets);
}

void StoreController::PurchaseGernades(int amount) {
  ConsumeCoins(static_cast<float>(amount) * kItemPrice);
  // Starts from the stored count instead of the member, so grenades saved by another component
  // since loading are kept: 2 stored and 3 bought gives 5.
  TotalGernades = engine().store().getInt(keys::kTotalGernades) + amount;
  engine().store().setInt(keys::kTotalGernades, TotalGernades);
}

void StoreController::ConsumeGernades(int Amount) {
  int held = engine().store().getInt(keys::kTotalGernades);
  // Asking for more than is held removes nothing: with 2 held, 3 leaves 2. The member is still
  // brought in line with the store.
  if (held - Amount >= 0) held -= Amount;
  TotalGernades = held;
  engine().store().setInt(keys::kTotalGernades, held);
}

void StoreController::SkipBtnClick() {
  if (engine().time().timeScale() != 1) engine().time().setTimeScale(1);
}

void StoreController::offerVideo(std::string_view flag) {
  if (internetReachable(engine()) && IsAdReady)
    engine().store().setInt(flag, 1);
  else
    showNoNetworkPanel();
}

void StoreController::WatchVideo_Health() {
  offerVideo(keys::kHealthFlag);
}

void StoreController::WatchVideo_Gernade() {
  offerVideo(keys::kGernadesFlag);
}

void StoreController::WatchVideo_Coins() {
  offerVideo(keys::kCoinsFlag);
}

}  // namespace hs::game
