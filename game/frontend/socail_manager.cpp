/*
 * Drives the menu from button operations and a per-frame update. At start it restores normal speed
 * and hides the exit panel; update then keeps the cash label in step with the store and turns a
 * back press into an exit request. Leaving normally takes two steps through exitPanal, opened by
 * exit and answered by yes or no, while quitGame skips the question.
 */
#include "game/frontend/socail_manager.h"

#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/game_links.h"
#include "game/frontend/ui_helpers.h"

namespace hs::game {

void SocailManager::reflect(TypeBuilder<SocailManager>& t) {
  t.field("loading", &SocailManager::loading)
      .field("totalcoins", &SocailManager::totalcoins)
      .field("exitPanal", &SocailManager::exitPanal)
      .op("more", &SocailManager::more)
      .op("privacy", &SocailManager::privacy)
      .op("rateUs", &SocailManager::rateUs)
      .op("gotoLevel", &SocailManager::gotoLevel)
      .op("getUserName", &SocailManager::getUserName)
      .op("exit", &SocailManager::exit)
      .op("yes", &SocailManager::yes)
      .op("quitGame", &SocailManager::quitGame)
      .op("no", &SocailManager::no)
      .op("showRewardVideo", &SocailManager::showRewardVideo);
}

void SocailManager::start() {
  engine().time().setTimeScale(1);
  setShown(exitPanal, false);
  showStartAppSplash(engine());
}

void SocailManager::update() {
  // The label is refreshed on every tenth frame only, so a changed balance can take up to ten
  // frames to appear.
  if (engine().time().frameCount() % 10 == 0)
    setLabel(totalcoins, storedIntText(engine(), keys::kPlayerCash));
  // The isShown test keeps a back press from asking again while the exit panel is already up.
  if (engine().input().backPressed() && !isShown(exitPanal)) exit();
}

void SocailManager::more(std::string link) {
  engine().application().openURL(link);
}

void SocailManager::privacy(std::string link) {
  engine().application().openURL(link);
}

void SocailManager::rateUs(std::string link) {
  Application& application = engine().application();
  // The identifier is appended without a separator, so link has to end exactly where it belongs.
  application.openURL(link + application.packageIdentifier());
}

void SocailManager::gotoLevel(std::string) {
  setShown(loading, true);
  requestAdSequence(0);
}

void SocailManager::getUserName() {
  engine().store().setString(keys::kPlayerName, "");
}

void SocailManager::exit() {
  setShown(exitPanal, true);
}

void SocailManager::yes() {
  engine().application().quit();
  setShown(exitPanal, false);
}

void SocailManager::quitGame() {
  engine().application().quit();
}

void SocailManager::no() {
  setShown(exitPanal, false);
}

void SocailManager::showRewardVideo() {
  requestAdSequence(6);
}

}  // namespace hs::game
