/*
 * Runs the mission screen from the objective panel to the win or loss panel by switching panels,
 * the time scale and the stored progress. LevelUpMethod and LevelFailMethod each set a latch, and
 * unless the other outcome came first they start a routine that waits, opens its panel and has the
 * typewriter type the outcome. The typewriter's TypingCompleted flag tells the routine when to go
 * on. start() must run before all this, as it reads the level number, finds the typewriter and
 * keeps the label texts that are typed later.
 */
#include "game/commando/game_play_ui_controller.h"

#include "game/commando/player_position_holdar.h"
#include "game/commando/type_writter.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"

namespace hs::game {

namespace {
constexpr double kLevelUpDelaySeconds = 2.5;
constexpr double kLevelFailDelaySeconds = 1;
// A difficulty moves on once ten of its levels are unlocked.
constexpr int kLevelsPerDifficulty = 10;
// These are the values stored under kDifficulty. They must stay consecutive, because
// raiseUnlockCounter takes the current difficulty to be nextDifficulty - 1.
constexpr int kEasy = 0;
constexpr int kMedium = 1;
constexpr int kHard = 2;
}  // namespace

void GamePlayUIController::reflect(TypeBuilder<GamePlayUIController>& t) {
  using G = GamePlayUIController;
  t.field("_GameManagerScript", &G::_GameManagerScript)
      .field("LoadingPanelBack", &G::LoadingPanelBack)
      .field("LoadingPanelCurrent", &G::LoadingPanelCurrent)
      .field("PausePanel", &G::PausePanel)
      .field("GamePlayPanel", &G::GamePlayPanel)
      .field("levelUpPanel", &G::levelUpPanel)
      .field("levelFailedPanel", &G::levelFailedPanel)
      .field("LevelUpButtons", &G::LevelUpButtons)
      .field("LevelObjectPanel", &G::LevelObjectPanel)
      .field("LevelObjectiveTxts", &G::LevelObjectiveTxts)
      .field("LevelObejctiveText", &G::LevelObejctiveText)
      .field("LevelContainer", &G::LevelContainer)
      .field("LevelCompleteText", &G::LevelCompleteText)
      .field("LevelUpText", &G::LevelUpText)
      .field("LevelFailText_Grenad", &G::LevelFailText_Grenad)
      .field("LevelFailText_Mines", &G::LevelFailText_Mines)
      .field("LevelFailText_Time", &G::LevelFailText_Time)
      .field("LevelFailTexts", &G::LevelFailTexts)
      .field("LevelFailText", &G::LevelFailText)
      .field("LevelNumber", &G::LevelNumber)
      .field("MineExploded", &G::MineExploded)
      .field("TimeOut", &G::TimeOut)
      .field("gernadeKill", &G::gernadeKill)
      .field("IsRewardReady", &G::IsRewardReady)
      .field("_TypeWritter", &G::_TypeWritter)
      .field("LevelUpp", &G::LevelUpp)
      .field("LevelFaill", &G::LevelFaill)
      .op("StartLevelObective", &G::StartLevelObective)
      .op("ObjectstartBtnClikck", &G::ObjectstartBtnClikck)
      .op("PauseBtnClick", &G::PauseBtnClick)
      .op("ResumeBtnClick", &G::ResumeBtnClick)
      .op("ReplayBtnClick", &G::ReplayBtnClick)
      .op("HomeBtClick", &G::HomeBtClick)
      .op("NextLevelButton", &G::NextLevelButton)
      .op("UnlockNextLevelMethod", &G::UnlockNextLevelMethod)
      .op("LevelUpMethod", &G::LevelUpMethod)
      .op("LevelFailMethod", &G::LevelFailMethod)
      .op("LevelUpDelay", &G::LevelUpDelay)
      .op("LevelFailDelay", &G::LevelFailDelay)
      .op("LevelUPPanelActive", &G::LevelUPPanelActive)
      .op("LevelFailPanelActive", &G::LevelFailPanelActive)
      .op("LevelFailInstructionText", &G::LevelFailInstructionText)
      .op("ComplementTextLevelComplete", &G::ComplementTextLevelComplete)
      .staticField("share", &G::share);
}

void GamePlayUIController::start() {
  share = this;
  // A pause or an outcome can leave the time scale at 0, and a mission begun after that would
  // stand still without this reset.
  if (engine().time().timeScale() != 1) engine().time().setTimeScale(1);
  // Kept for the whole mission, because UnlockNextLevelMethod raises the stored number before the
  // unlock counter is compared with the level just played.
  LevelNumber = engine().store().getInt(keys::kLevelNumber);
  _GameManagerScript = engine().findObjectOfType<playerPositionHoldar>();
  _TypeWritter = engine().findObjectOfType<TypeWritter>();
  // Both texts are copied before the typewriter is pointed at these labels and can write over
  // them.
  if (const auto* label = LevelUpText.get()) winText_ = label->text;
  if (const auto* label = LevelFailText.get()) failText_ = label->text;
  StartLevelObective();
}

void GamePlayUIController::StartLevelObective() {
  setShown(LevelObjectPanel, true);
  // This only aims the typewriter at the objective label; the typing is not started here.
  if (auto* writer = _TypeWritter.get()) writer->_TextLabel = LevelObejctiveText;
}

void GamePlayUIController::ObjectstartBtnClikck() {
  // Clears the flag left by the objective text, so that it does not carry over into an outcome
  // routine's wait.
  setTypingCompleted(false);
  setShown(LevelObjectPanel, false);
  // Only complete silence is raised to full volume; a listener volume of 0.4 stays at 0.4.
  if (engine().audio().listenerVolume() == 0) engine().audio().setListenerVolume(1);
  setShown(LevelContainer, true);
  if (engine().time().timeScale() != 1) engine().time().setTimeScale(1);
}

void GamePlayUIController::PauseBtnClick() {
  // Stops scaled time until ResumeBtnClick, which sets the scale to 1 and not to whatever it was
  // before the pause.
  engine().time().setTimeScale(0);
  setShown(GamePlayPanel, false);
  setShown(PausePanel, true);
}

void GamePlayUIController::ResumeBtnClick() {
  engine().time().setTimeScale(1);
  setShown(GamePlayPanel, true);
  setShown(PausePanel, false);
}

// The time scale is left as it is, often 0 at this point; start() puts it back to 1 when the
// mission comes up again.
void GamePlayUIController::ReplayBtnClick() {
  setShown(LoadingPanelCurrent, true);
  setShown(GamePlayPanel, true);
  setShown(PausePanel, false);
  setShown(levelFailedPanel, false);
  setShown(levelUpPanel, false);
}

void GamePlayUIController::HomeBtClick() {
  setShown(LoadingPanelBack, true);
  setShown(PausePanel, false);
  setShown(levelFailedPanel, false);
  setShown(levelUpPanel, false);
}

// Meant to run once for each win, since every call adds 1 to the stored level number.
void GamePlayUIController::NextLevelButton() {
  setShown(LoadingPanelBack, true);
  engine().store().setInt(keys::kShowLevels, 1);
  UnlockNextLevelMethod();
}

void GamePlayUIController::UnlockNextLevelMethod() {
  auto& store = engine().store();
  // The stored number goes up first, from 4 to 5 for example, and raiseUnlockCounter may then set
  // it back to 1 when a difficulty is finished.
  store.setInt(keys::kLevelNumber, store.getInt(keys::kLevelNumber) + 1);
  switch (store.getInt(keys::kDifficulty)) {
    case kEasy:
      raiseUnlockCounter(keys::kEasyLevelUnlock, kMedium);
      break;
    case kMedium:
      raiseUnlockCounter(keys::kMediamLevelUnlock, kHard);
      break;
    case kHard: {
      // The last difficulty has no successor, so only its counter moves and the level number is
      // not set back to 1.
      int unlocked = store.getInt(keys::kHardLevelUnlock);
      if (unlocked > LevelNumber) return;
      store.setInt(keys::kHardLevelUnlock, unlocked + 1);
      break;
    }
    default:
      break;
  }
}

// Moves the counter only when the mission just won is the highest unlocked
// one; at ten unlocked levels the player goes on to `nextDifficulty`, level 1.
void GamePlayUIController::raiseUnlockCounter(std::string_view counterKey, int nextDifficulty) {
  auto& store = engine().store();
  int unlocked = store.getInt(counterKey);
  // With 4 unlocked, winning level 4 raises the counter to 5, while winning level 2 again changes
  // nothing because 4 is greater than 2.
  if (unlocked > LevelNumber) return;
  store.setInt(counterKey, unlocked + 1);
  // Going from 8 to 9 ends here; going from 9 to 10 continues and switches the difficulty.
  if (unlocked + 1 < kLevelsPerDifficulty) return;
  if (store.getInt(keys::kDifficulty) == nextDifficulty - 1)
    store.setInt(keys::kDifficulty, nextDifficulty);
  // Replaces the raised number that UnlockNextLevelMethod has just stored.
  store.setInt(keys::kLevelNumber, 1);
}

// A win reported after a loss sets its own latch but starts no routine, so the loss panel stands.
void GamePlayUIController::LevelUpMethod() {
  LevelUpp = true;
  if (LevelFaill) return;
  if (auto* writer = _TypeWritter.get()) writer->_TextLabel = LevelUpText;
  LevelUpDelay();
}

// The mirror of LevelUpMethod: a loss reported during the delay before the win panel gets no
// further than its latch.
void GamePlayUIController::LevelFailMethod() {
  LevelFaill = true;
  if (LevelUpp) return;
  engine().log().info("Level Fail is called");
  if (auto* writer = _TypeWritter.get()) writer->_TextLabel = LevelFailText;
  LevelFailDelay();
}

void GamePlayUIController::LevelUpDelay() {
  startRoutine(levelUpRoutine());
}

void GamePlayUIController::LevelFailDelay() {
  startRoutine(levelFailRoutine());
}

Routine GamePlayUIController::levelUpRoutine() {
  co_await waitSeconds(kLevelUpDelaySeconds);
  LevelUPPanelActive();
  // The text kept by start() is passed in, because the label itself may have been written to since
  // then.
  typeOutcome(LevelUpText, winText_);
  // Polling the flag instead of waiting a fixed time lets a longer text hold the buttons back for
  // as long as it needs.
  co_await waitUntil([this] { return typingCompleted(); });
  engine().log().info("Ok Ok");
  for (const auto& button : LevelUpButtons) {
    setShown(button, true);
    // Time is stopped only after the typing has ended; setting 0 again for further buttons changes
    // nothing.
    engine().time().setTimeScale(0);
  }
  setTypingCompleted(false);
}

// Takes the same steps as the win with a shorter delay, but reveals no buttons and stops time
// directly once the text is complete.
Routine GamePlayUIController::levelFailRoutine() {
  co_await waitSeconds(kLevelFailDelaySeconds);
  LevelFailPanelActive();
  LevelFailInstructionText();
  typeOutcome(LevelFailText, failText_);
  co_await waitUntil([this] { return typingCompleted(); });
  engine().time().setTimeScale(0);
}

// Once an outcome panel is open, the typewriter types the outcome label's
// scene text into it anew; the routines wait for that run.
void GamePlayUIController::typeOutcome(const Ref<Text>& label, const std::string& text) {
  auto* writer = _TypeWritter.get();
  if (!writer) return;
  // The label is set before TypeText, so that the run goes into the outcome panel and not into a
  // label used earlier.
  writer->_TextLabel = label;
  writer->TypeText(text);
}

// Without a typewriter there is nothing to wait for.
bool GamePlayUIController::typingCompleted() const {
  const auto* writer = _TypeWritter.get();
  return !writer || writer->TypingCompleted;
}

void GamePlayUIController::setTypingCompleted(bool completed) {
  if (auto* writer = _TypeWritter.get()) writer->TypingCompleted = completed;
}

void GamePlayUIController::LevelUPPanelActive() {
  setShown(levelUpPanel, true);
  setShown(GamePlayPanel, false);
}

void GamePlayUIController::LevelFailPanelActive() {
  setShown(levelFailedPanel, true);
  setShown(GamePlayPanel, false);
}

// Nothing on the screen changes here; the three cause flags only decide whether a line is logged.
void GamePlayUIController::LevelFailInstructionText() {
  if (!MineExploded && !gernadeKill && !TimeOut) engine().log().info("Code in else text");
}

}  // namespace hs::game
