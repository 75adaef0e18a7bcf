/*
 * Steers the menu by showing and hiding its panels, with the stored show-levels value deciding
 * which one comes first. On start it restores time and sound, then opens either CurrentPanel or
 * NextPanel. From then on the button handlers, registered by name in reflect, switch panels or
 * pass a link to the shared connection checker. The back button is polled in update and leads to
 * the same exit panel as the quit button.
 */
#include "game/frontend/main_manue_controller.h"

#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/connectionavailabilty_modified.h"

namespace hs::game {

void MainManueController::reflect(TypeBuilder<MainManueController>& t) {
  t.field("CurrentPanel", &MainManueController::CurrentPanel)
      .field("NextPanel", &MainManueController::NextPanel)
      .field("SettingPanel", &MainManueController::SettingPanel)
      .field("StorePanel", &MainManueController::StorePanel)
      .field("Exitpanel", &MainManueController::Exitpanel)
      .field("MoreGamesURL", &MainManueController::MoreGamesURL)
      .field("RateUSURL", &MainManueController::RateUSURL)
      .field("PrivacyPolicyURL", &MainManueController::PrivacyPolicyURL)
      .op("PlayButtonClick", &MainManueController::PlayButtonClick)
      .op("MoreGamesBtnClick", &MainManueController::MoreGamesBtnClick)
      .op("RateUsBtnClick", &MainManueController::RateUsBtnClick)
      .op("PrivacyBtnClick", &MainManueController::PrivacyBtnClick)
      .op("ShareBtnClick", &MainManueController::ShareBtnClick)
      .op("SettingBtnClick", &MainManueController::SettingBtnClick)
      .op("StoreBtnClick", &MainManueController::StoreBtnClick)
      .op("QuitBtnClick", &MainManueController::QuitBtnClick)
      .op("YesExit", &MainManueController::YesExit)
      .op("NoExit", &MainManueController::NoExit)
      .op("Awkake", &MainManueController::Awkake)
      .staticField("share", &MainManueController::share);
}

void MainManueController::start() {
  resumeTimeAndSound();
  applyShowLevels();
  // Read after the panel choice, so a stored 1 has already been reset and is logged as 0.
  engine().log().info("ShowLevels==" + std::to_string(engine().store().getInt(keys::kShowLevels)));
}

void MainManueController::update() {
  // A back press is ignored while CurrentPanel is hidden or the exit question is already open.
  if (engine().input().backPressed() && isShown(CurrentPanel) && !isShown(Exitpanel))
    setShown(Exitpanel, true);
}

// A mission left paused or finished hands over time scale 0 (and with it a
// listener muted by the settings controller): the menu runs, and sounds as the
// stored setting says.
void MainManueController::resumeTimeAndSound() {
  engine().time().setTimeScale(1);
  engine().audio().setListenerVolume(engine().store().getInt(keys::kSound) == 0 ? 1.0f : 0.0f);
}

// A stored 1 is a request that works once: NextPanel opens and the value drops to 0, so the next
// call shows CurrentPanel. With a value other than 0 or 1 both panels stay as the scene left them.
void MainManueController::applyShowLevels() {
  hs::Store& store = engine().store();
  int showLevels = store.getInt(keys::kShowLevels);
  if (showLevels == 1) {
    setShown(CurrentPanel, false);
    setShown(NextPanel, true);
    store.setInt(keys::kShowLevels, 0);
  } else if (showLevels == 0) {
    setShown(CurrentPanel, true);
    setShown(NextPanel, false);
  }
}

void MainManueController::openOnline(const std::string& url) {
  auto* connection = ConnectionavailabiltyModified::share.get();
  // Without a connection checker neither the link nor the no-network panel opens.
  if (!connection) return;
  if (connection->InternetConectionAvailable())
    engine().application().openURL(url);
  else
    connection->ShowNonetworkPanel();
}

void MainManueController::PlayButtonClick() {
  engine().store().setInt(keys::kGameMode, 0);
  setShown(CurrentPanel, false);
  setShown(NextPanel, true);
}

void MainManueController::MoreGamesBtnClick() {
  openOnline(MoreGamesURL);
}

void MainManueController::RateUsBtnClick() {
  openOnline(RateUSURL);
}

void MainManueController::PrivacyBtnClick() {
  openOnline(PrivacyPolicyURL);
}

void MainManueController::SettingBtnClick() {
  setShown(SettingPanel, true);
}

void MainManueController::StoreBtnClick() {
  setShown(StorePanel, true);
}

void MainManueController::QuitBtnClick() {
  if (!isShown(Exitpanel)) setShown(Exitpanel, true);
}

void MainManueController::YesExit() {
  engine().application().quit();
  // With the value at 0 a later applyShowLevels opens CurrentPanel.
  engine().store().setInt(keys::kShowLevels, 0);
}

void MainManueController::NoExit() {
  if (isShown(Exitpanel)) setShown(Exitpanel, false);
}

// Shares one stored request with start: whichever runs first uses up the 1, and the other then
// finds 0 and shows CurrentPanel.
void MainManueController::Awkake() {
  share = this;
  applyShowLevels();
}

}  // namespace hs::game
