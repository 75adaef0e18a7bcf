/*
 * Forwards front-end requests to their targets; the ad sequence, banner and panel calls do nothing
 * while their target is not registered.
 */
#include "game/frontend/game_links.h"

#include "game/ads/ad_manager.h"
#include "game/ads/game_engine.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "game/frontend/unsufficienct_amount_panel.h"
#include "platform/ads.h"

namespace hs::game {

void requestAdSequence(int eventIndex) {
  if (auto* mediation = AdManager::Instance.get()) mediation->ShowSequence(eventIndex);
}

void setDrivingLevel(int level) {
  // The value is static, so it outlives the change of scene.
  PlayerPositionManager::currentLevel = level;
}

void setSelectedTruck(int slot) {
  // With testing on, TruckSwitchManager::awake() replaces this slot by its own whichPlayer.
  TruckSwitchManager::SELECTED_TRUCK = slot;
}

void showStartAppSplash(Engine& engine) {
  ads::startapp::instance(engine).showSplash();
}

void showSceneBanner() {
  if (auto* hub = GAME_ENGINE::Ads.get()) hub->showMyBanner();
}

void closeInsufficientAmountPanel() {
  if (auto* panel = UnsufficienctAmountPanel::share.get()) panel->closeUnsuffienPanel();
}

}  // namespace hs::game
