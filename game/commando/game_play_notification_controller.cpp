/*
 * Picks the mission instruction from the stored level number and, from mission 4 on, from the
 * enemy and task counters, then fades in the panel that carries it. Constant tables hold each text
 * together with its effect on the timer; instructionFor chooses a row, and apply carries it out on
 * the label and the shared Timer. The fades are boolean parameters on the label's animator, which
 * start() has to fetch first.
 */
#include "game/commando/game_play_notification_controller.h"

#include <array>

#include "game/commando/enemy_counter.h"
#include "game/commando/timer.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"

namespace hs::game {

namespace {
// Unchanged leaves the timer panel as it was, so a row can change the text without hiding a panel
// that is already up.
enum class TimerPanelChange { Unchanged, Hide, Show };

struct Instruction {
  const char* text;
  // 0: no countdown.
  float countdownSeconds;
  TimerPanelChange panel;
};

constexpr float kCountdown = 60;
constexpr float kShortCountdown = 30;

// Missions 1 to 3: whatever the counters say.
constexpr std::array<Instruction, 3> kFirstMissions = {{
    {"Hi, Look in Radar & Find SMG_ GUN Before TimeOut !", kCountdown, TimerPanelChange::Show},
    {"Follow the Radar and  Secret Docs before time up", kCountdown, TimerPanelChange::Show},
    {"Follow the Raddar To Get Exact Location of Hastage!", kShortCountdown,
     TimerPanelChange::Show},
}};

// Missions 4 to 10 with every enemy down and both tasks open.
constexpr std::array<Instruction, 7> kFirstTask = {{
    {"FIND RPG ROCKET LAUNCHER TO DESTROY ENEMY TANK", 0, TimerPanelChange::Hide},
    {"FOLLOW THE RADAR AND FIND REMOTE CONTROLE BOMB", 0, TimerPanelChange::Hide},
    {"LOCAT HOSTAGE & HELP HIM TO ESCAPE OUT", 0, TimerPanelChange::Hide},
    {"Find Secret Documnets in Radar", 0, TimerPanelChange::Unchanged},
    {"Hi, change Weapon To Remote Control Bomb & Plant it on Enemy Tank", 0,
     TimerPanelChange::Unchanged},
    {"Hi, Change Your Weapon To Rocket Launcher and Fire Amunation Room Showing In Radar !", 0,
     TimerPanelChange::Unchanged},
    {"Follow the Radar and Explode Tank !", 0, TimerPanelChange::Unchanged},
}};

// Missions 4 to 10 with every enemy down and one task open.
constexpr std::array<Instruction, 7> kLastTask = {{
    {"FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME", kCountdown,
     TimerPanelChange::Show},
    {"LOCAT ARMY TANK ON RADAR, PLANT BOMB ON IT & DESTROY IT WITHIN TIME", kCountdown,
     TimerPanelChange::Show},
    {"Lead THIS HOSTAGE TO HELICOPTER Before Time Out", kCountdown, TimerPanelChange::Show},
    {"Follow the Radar and escape on helicopter !", kCountdown, TimerPanelChange::Show},
    {"Follow the Radar and escape on helicopter , Some Enemies are Still there becarefull !",
     kCountdown, TimerPanelChange::Show},
    {"Hi, Good Job escape out on The Helicopter Before Time Out !", kCountdown,
     TimerPanelChange::Show},
    {"Follow the Radar and escape on helicopter !", kCountdown, TimerPanelChange::Show},
}};

// Both tables for missions 4 to 10 hold seven rows, one for each level between these bounds.
// Moving a bound means changing both tables, since the row index is not checked again.
constexpr int kFirstTaskMission = 4;
constexpr int kLastMission = 10;

// The instruction for mission `level` with these counters; nullptr when none fits.
const Instruction* instructionFor(int level, const EnemyCounter* counter) {
  // Level numbers start at 1 and rows at 0, so mission 3 reads row 2. These missions return before
  // the counter is looked at and need no EnemyCounter.
  if (level >= 1 && level < kFirstTaskMission)
    return &kFirstMissions[static_cast<std::size_t>(level - 1)];
  // The range test has to come before the subtraction below, where a level under 4 would turn into
  // a huge unsigned index.
  if (level > kLastMission || level < kFirstTaskMission || !counter || counter->EnemiesLeft != 0)
    return nullptr;
  // Mission 6 gives row 2: finding the hostage while two tasks are left, leading him to the
  // helicopter when one is.
  auto row = static_cast<std::size_t>(level - kFirstTaskMission);
  if (counter->TaskLeft == 2) return &kFirstTask[row];
  if (counter->TaskLeft == 1) return &kLastTask[row];
  return nullptr;
}

// The text is set even without a Timer; only the countdown and the timer panel are skipped then.
void apply(const Instruction& instruction, const Ref<Text>& label) {
  setLabel(label, instruction.text);
  auto* timer = Timer::_instance.get();
  if (!timer) return;
  // Zero seconds means that startTimer is not called, so apply itself leaves a running countdown
  // alone.
  if (instruction.countdownSeconds > 0) timer->startTimer(instruction.countdownSeconds);
  if (instruction.panel != TimerPanelChange::Unchanged)
    setShown(timer->TimerPanel, instruction.panel == TimerPanelChange::Show);
}
}  // namespace

void GamePlayNotificationController::reflect(TypeBuilder<GamePlayNotificationController>& t) {
  using N = GamePlayNotificationController;
  t.field("AnimatorComponent", &N::AnimatorComponent)
      .field("notificationPanel", &N::notificationPanel)
      .field("_notificationText", &N::_notificationText)
      .op("ShowGamePlayNotification", &N::ShowGamePlayNotification)
      .op("HideGamePlayNotification", &N::HideGamePlayNotification)
      .op("ShowRunTimeNotification", &N::ShowRunTimeNotification)
      .op("FadIn", &N::FadIn)
      .op("FadOut", &N::FadOut)
      .staticField("_instace", &N::_instace);
}

void GamePlayNotificationController::awake() {
  _instace = this;
}

void GamePlayNotificationController::start() {
  _instace = this;
  // Without a label, AnimatorComponent keeps the value it already had.
  if (auto* label = _notificationText.get())
    AnimatorComponent = label->gameObject().getComponent<Animator>();
}

void GamePlayNotificationController::ShowGamePlayNotification() {
  int level = engine().store().getInt(keys::kLevelNumber);
  // When nothing fits, the label keeps its previous text and the timer is left alone, yet the
  // panel still comes up.
  if (const auto* instruction = instructionFor(level, EnemyCounter::_instance.get()))
    apply(*instruction, _notificationText);
  FadIn();
  setShown(notificationPanel, true);
}

void GamePlayNotificationController::HideGamePlayNotification() {
  FadOut();
  setShown(notificationPanel, false);
}

void GamePlayNotificationController::ShowRunTimeNotification() {
  FadIn();
  setShown(notificationPanel, true);
}

// FadeIN and Fadeout are always written as opposites, so a new request replaces the earlier one.
// Play is set here and not cleared by FadOut.
void GamePlayNotificationController::FadIn() {
  setAnimatorBool("Play", true);
  setAnimatorBool("FadeIN", true);
  setAnimatorBool("Fadeout", false);
}

void GamePlayNotificationController::FadOut() {
  setAnimatorBool("FadeIN", false);
  setAnimatorBool("Fadeout", true);
}

// A missing animator only drops the fade; the callers still show or hide the panel themselves.
void GamePlayNotificationController::setAnimatorBool(const char* parameter, bool value) {
  if (auto* animator = AnimatorComponent.get()) animator->setBool(parameter, value);
}

}  // namespace hs::game
