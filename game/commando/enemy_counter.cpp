/*
 * Counts kills and completed tasks and decides when the mission is won. EnemyDec lowers
 * EnemiesLeft and at zero hands over to allEnemiesDown, which branches on TaskTotal. TaskDec
 * lowers TaskLeft and reports the win at zero.
 */
#include "game/commando/enemy_counter.h"

#include "game/commando/game_play_notification_controller.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

namespace {
constexpr float kCoinsPerKill = 100;
constexpr std::size_t kMissionCount = 10;
}  // namespace

void EnemyCounter::reflect(TypeBuilder<EnemyCounter>& t) {
  t.field("TotalEnemies", &EnemyCounter::TotalEnemies)
      .field("TotalEnemiesText", &EnemyCounter::TotalEnemiesText)
      .field("EnemiesLeft", &EnemyCounter::EnemiesLeft)
      .field("TaskTotal", &EnemyCounter::TaskTotal)
      .field("TaskLeft", &EnemyCounter::TaskLeft)
      .field("Tasks", &EnemyCounter::Tasks)
      .op("EnemyDec", &EnemyCounter::EnemyDec)
      .op("TaskDec", &EnemyCounter::TaskDec)
      .staticField("_instance", &EnemyCounter::_instance);
}

void EnemyCounter::awake() {
  _instance = this;
}

void EnemyCounter::start() {
  _instance = this;
  // The totals are copied once, so they must be set before start() runs.
  EnemiesLeft = TotalEnemies;
  TaskLeft = TaskTotal;
}

void EnemyCounter::update() {
  setLabel(TotalEnemiesText, std::to_string(EnemiesLeft) + " / " + std::to_string(TotalEnemies));
}

void EnemyCounter::checkData(std::vector<std::string>& problems) const {
  if (Tasks.size() < kMissionCount)
    problems.push_back(
        "Tasks needs an entry (empty where there is no task object) for each of the 10 missions");
}

void EnemyCounter::EnemyDec() {
  if (auto* coins = StoreController::Instance.get()) coins->PurchasCoins(kCoinsPerKill);
  // With two enemies the first kill leaves 1 and returns; the second reaches 0 and hands over.
  if (EnemiesLeft > 0) {
    --EnemiesLeft;
    if (EnemiesLeft > 0) return;
  }
  allEnemiesDown();
}

void EnemyCounter::allEnemiesDown() {
  switch (TaskTotal) {
    case 0:
      winMission();
      break;
    case 1:
      if (activateMissionTask()) showNotification();
      break;
    // With two tasks no object is activated yet; TaskDec does that once a task is completed.
    case 2:
      showNotification();
      break;
    default:
      break;
  }
}

void EnemyCounter::TaskDec() {
  // Calls after the last task are ignored, so they cannot report the win again.
  if (TaskLeft == 0) return;
  --TaskLeft;
  if (TaskTotal != 0) {
    showNotification();
    if (activateMissionTask()) showNotification();
  }
  if (TaskLeft == 0) winMission();
}

bool EnemyCounter::activateMissionTask() {
  // Level 3 uses Tasks[2]. An empty entry yields false, and the callers then skip the notification
  // that goes with the activated object.
  const auto* task = at(Tasks, engine().store().getInt(keys::kLevelNumber) - 1);
  auto* object = task ? task->get() : nullptr;
  if (!object) return false;
  object->setActive(true);
  return true;
}

void EnemyCounter::showNotification() {
  if (auto* notifications = GamePlayNotificationController::_instace.get())
    notifications->ShowGamePlayNotification();
}

void EnemyCounter::winMission() {
  if (auto* hud = GamePlayUIController::share.get()) hud->LevelUpMethod();
}

}  // namespace hs::game
