/*
 * Takes a driving level from its objective panel to its outcome. The level opens with the
 * objective shown and the level clock paused, and hideObjective lets play begin. Pausing, running
 * out of time, failing and completing each show a panel and then share freezeWithAdEvent, which
 * stops game time and the clock and reports the moment to the ads. The level index and the clock's
 * pause flag are static members of other classes, so they outlive this object and must be set
 * deliberately.
 */
#include "game/driving/game_manager.h"

#include "game/ads/ad_manager.h"
#include "game/ads/game_engine.h"
#include "game/ads/player_cash.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/time_manager.h"
#include "game/passengers/scene_triggers.h"

namespace hs::game {

namespace {

// The same amount for every level.
constexpr int kLevelReward = 1000;
constexpr const char* kLoadingScene = "loading";

// Ad event indexes of the game moments a driving level reports.
constexpr int kAdEventPause = 2;
// Running out of time and failing report the same event.
constexpr int kAdEventLevelLost = 3;
constexpr int kAdEventLevelComplete = 4;
constexpr int kAdEventBackToMenu = 5;

// Without a live AdManager the request is dropped and the game carries on.
void requestAdSequence(int adEvent) {
  if (auto* mediation = AdManager::Instance.get()) mediation->ShowSequence(adEvent);
}

}  // namespace

void GameManager::reflect(TypeBuilder<GameManager>& t) {
  t.field("mlevelAlmanac", &GameManager::mlevelAlmanac)
      .field("mAudioSource", &GameManager::mAudioSource)
      .field("bgMusic", &GameManager::bgMusic)
      .field("levelCompleteSound", &GameManager::levelCompleteSound)
      .field("mTimeManager", &GameManager::mTimeManager)
      .field("mPlayerPosManager", &GameManager::mPlayerPosManager)
      .field("cashEarn", &GameManager::cashEarn)
      .field("pauseMenu", &GameManager::pauseMenu)
      .field("levelFailedMenu", &GameManager::levelFailedMenu)
      .field("levelCompleteMenu", &GameManager::levelCompleteMenu)
      .field("timesUp", &GameManager::timesUp)
      .field("loading", &GameManager::loading)
      .field("objectiveMenu", &GameManager::objectiveMenu)
      .field("objText", &GameManager::objText)
      .field("nextBtn", &GameManager::nextBtn)
      .field("congo", &GameManager::congo)
      .field("howManyLevels", &GameManager::howManyLevels)
      .field("objecthide", &GameManager::objecthide)
      .field("environment", &GameManager::environment)
      .field("i", &GameManager::i)
      .staticField("instance", &GameManager::instance)
      .op("showObjectives", &GameManager::showObjectives)
      .op("readForGame", &GameManager::readForGame)
      .op("hideObjective", &GameManager::hideObjective)
      .op("pauseGame", &GameManager::pauseGame)
      .op("resumeGame", &GameManager::resumeGame)
      .op("restartGame", &GameManager::restartGame)
      .op("timesUpNow", &GameManager::timesUpNow)
      .op("levelFailed", &GameManager::levelFailed)
      .op("levelComplete", &GameManager::levelComplete)
      .op("playLevelCompleteSounds", &GameManager::playLevelCompleteSounds)
      .op("cashEarned", &GameManager::cashEarned)
      .op("unlockLevels", &GameManager::unlockLevels)
      .op("objectiveSetter", &GameManager::objectiveSetter)
      .op("nextLevel", &GameManager::nextLevel)
      .op("backToMain", &GameManager::backToMain);
}

void GameManager::awake() {
  instance = this;
  setShown(environment, true);
  // The time scale belongs to the engine, and a frozen panel sets it to 0, so the level puts it
  // back to 1 before play.
  engine().time().setTimeScale(1);
  for (const auto* panel :
       {&pauseMenu, &levelFailedMenu, &levelCompleteMenu, &objectiveMenu, &timesUp})
    setShown(*panel, false);
}

void GameManager::start() {
  // Levels count from 0: with howManyLevels at 10, levels 0 to 8 offer the next button and level 9
  // shows congo instead.
  const bool lastLevel = PlayerPositionManager::currentLevel >= howManyLevels - 1;
  setShown(nextBtn, !lastLevel);
  setShown(congo, lastLevel);
  showObjectives();
  playClip(bgMusic);
  if (auto* hub = GAME_ENGINE::Ads.get()) hub->showMyBanner();
}

void GameManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("mAudioSource", mAudioSource, problems);
  reportUnset("bgMusic", bgMusic, problems);
  reportUnset("levelCompleteSound", levelCompleteSound, problems);
  // Pairs each field name with its panel so one loop can report them; the two text labels are of
  // another type and are checked separately below.
  for (const auto& [field, panel] : {std::pair{"pauseMenu", &pauseMenu},
                                     {"levelFailedMenu", &levelFailedMenu},
                                     {"levelCompleteMenu", &levelCompleteMenu},
                                     {"timesUp", &timesUp},
                                     {"objectiveMenu", &objectiveMenu},
                                     {"nextBtn", &nextBtn},
                                     {"congo", &congo}})
    reportUnset(field, *panel, problems);
  reportUnset("cashEarn", cashEarn, problems);
  reportUnset("objText", objText, problems);
  if (const auto* almanac = mlevelAlmanac.get())
    reportShortLevelArray("mlevelAlmanac.levelObjectives", almanac->levelObjectives.size(),
                          problems);
}

void GameManager::showObjectives() {
  setShown(objectiveMenu, true);
  // Only the level clock is paused. Game time keeps running, which anything timed by it needs
  // while the panel is open, such as text typed by TypeWritter.
  TimeManager::isTimerPaused = true;
}

void GameManager::readForGame() {
  engine().time().setTimeScale(1);
  hideObjective();
}

void GameManager::hideObjective() {
  setShown(objectiveMenu, false);
  engine().time().setTimeScale(1);
  TimeManager::isTimerPaused = false;
  // From now on BackKeyPause may open the pause menu; before this, the back key cannot pause over
  // the objective panel.
  objecthide = true;
  if (auto* intro = skip::instance.get()) intro->showSkip();
}

void GameManager::pauseGame() {
  setShown(pauseMenu, true);
  freezeWithAdEvent(kAdEventPause);
}

void GameManager::resumeGame() {
  setShown(pauseMenu, false);
  // Undoes both halves of freezeWithAdEvent; restoring only the time scale would leave the level
  // clock standing.
  engine().time().setTimeScale(1);
  TimeManager::isTimerPaused = false;
}

void GameManager::restartGame() {
  // Restart is offered on frozen panels (pause, time's up, failed, complete);
  // the loading scene runs on game time, so the freeze ends here, as it does
  // for nextLevel.
  engine().time().setTimeScale(1);
  engine().scenes().loadScene(kLoadingScene);
}

void GameManager::timesUpNow() {
  setShown(timesUp, true);
  freezeWithAdEvent(kAdEventLevelLost);
}

void GameManager::levelFailed() {
  setShown(levelFailedMenu, true);
  freezeWithAdEvent(kAdEventLevelLost);
}

void GameManager::levelComplete() {
  setShown(levelCompleteMenu, true);
  // Completion can be signalled more than once, for instance by a trigger and then a collision at
  // the destination. The flag is set on the first call, so a repeat shows the panel and reports
  // the event again but pays no second reward.
  if (!rewardPaid_) {
    rewardPaid_ = true;
    cashEarned(PlayerPositionManager::currentLevel);
    unlockLevels(PlayerPositionManager::currentLevel);
  }
  freezeWithAdEvent(kAdEventLevelComplete);
}

void GameManager::playLevelCompleteSounds() {
  playClip(levelCompleteSound);
}

void GameManager::cashEarned(int number) {
  // The level number serves only as a range check and does not affect the amount.
  if (number < 0 || number >= kDrivingLevelCount) return;
  Store& store = engine().store();
  i = addPlayerCash(store, kLevelReward);
  // The label is read back from the store, so it shows the player's whole cash and not just this
  // reward.
  setLabel(cashEarn, std::to_string(store.getInt(keys::kPlayerCash)));
}

void GameManager::unlockLevels(int number) {
  // Index n unlocks level n + 2 ("levelTwo" for index 0); the last level unlocks nothing.
  if (number < 0 || number >= static_cast<int>(keys::kLevelUnlock.size())) return;
  engine().store().setInt(keys::kLevelUnlock[static_cast<std::size_t>(number)], 1);
}

void GameManager::objectiveSetter(int number) {
  if (number < 0 || number >= kDrivingLevelCount) return;
  // Without an almanac, or with no objective at this index, the label keeps its text.
  if (const auto* almanac = mlevelAlmanac.get())
    if (const auto* objective = at(almanac->levelObjectives, number)) setLabel(objText, *objective);
}

void GameManager::nextLevel() {
  if (auto* clock = mTimeManager.get()) clock->setPlayerCash();
  setShown(levelCompleteMenu, false);
  engine().time().setTimeScale(1);
  // Has to come before the index moves on, as it unlocks by the level just finished: with
  // currentLevel 3 it sets "levelFive", and the next line makes the index 4. levelComplete may
  // have set the same flag already; writing 1 again changes nothing.
  unlockLevels(PlayerPositionManager::currentLevel);
  PlayerPositionManager::currentLevel += 1;
  // The new index is static and so survives the scene change; it has to be set before the load.
  engine().scenes().loadScene(kLoadingScene);
}

void GameManager::backToMain() {
  requestAdSequence(kAdEventBackToMenu);
}

void GameManager::freezeWithAdEvent(int adEvent) {
  // Two separate switches: the scale stops everything that runs on game time, and the flag tells
  // TimeManager that its clock is paused.
  engine().time().setTimeScale(0);
  TimeManager::isTimerPaused = true;
  requestAdSequence(adEvent);
}

void GameManager::playClip(const Ref<AudioClip>& clip) {
  if (auto* source = mAudioSource.get()) {
    // Music and completion sound share one source, so playing levelCompleteSound replaces bgMusic
    // as its clip.
    source->clip = clip;
    source->play();
  }
}

void BackKeyPause::reflect(TypeBuilder<BackKeyPause>& t) {
  t.field("manager", &BackKeyPause::manager);
}

void BackKeyPause::update() {
  GameManager* level = manager.get();
  if (!level || !engine().input().backPressed()) return;
  const GameObject* pause = level->pauseMenu.get();
  // An open pause menu is tested first, since time is frozen then too and the second test would
  // refuse it. Otherwise back pauses only once the objective has been closed and while time is
  // running, so it does nothing on the time's up, failed and complete panels, which hold the scale
  // at 0.
  if (pause && pause->activeSelf())
    level->resumeGame();
  else if (level->objecthide && engine().time().timeScale() > 0)
    level->pauseGame();
}

}  // namespace hs::game
