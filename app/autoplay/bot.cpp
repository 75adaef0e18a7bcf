/*
 * Plays towards one goal by pressing the game's own buttons, deciding anew on each call of step().
 * A live GameManager means a driving level, a live GamePlayUIController a mission, and otherwise
 * the bot walks the menus. Once the start button is pressed, a Driver or Soldier is created and
 * acts on the following steps, until a result panel makes finish() store an Attempt in ended_ for
 * takeAttempt(). reported_ marks the goal as done: the bot then leaves the level and waits for
 * setGoal() to clear it.
 */
#include "app/autoplay/bot.h"

#include <algorithm>

#include "app/autoplay/screen.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/commando/weapon_switch.h"
#include "game/core/keys.h"
#include "game/driving/destination.h"
#include "game/driving/game_manager.h"
#include "game/driving/parking.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/store_panel.h"
#include "game/frontend/vehicle_lock_manager.h"
#include "game/passengers/ambulance.h"
#include "game/passengers/bus_stop.h"

namespace hs::app::autoplay {

namespace {

// A player's taps are this far apart (seconds of real time); screens animate in between.
constexpr double kPressInterval = 0.25;
// What it keeps in stock for the missions.
constexpr int kHealthBoxStock = 2;
constexpr int kGrenadeStock = 3;

// level counts from 0. The result is null without a manager or for a level outside the list, so
// callers have to test it.
const GameObject* levelProps(int level) {
  const auto* setUp = game::PlayerPositionManager::instance.get();
  if (!setUp || level < 0 || level >= static_cast<int>(setUp->levelItems.size())) return nullptr;
  return setUp->levelItems[static_cast<std::size_t>(level)].get();
}

bool shown(const Ref<GameObject>& panel) {
  return panel && panel->activeInHierarchy();
}

// The kind of driving level, read from what its prop group holds.
std::string levelKind(const GameObject& level) {
  // The first match wins, so a group that holds both a ParkingManager and a levelEndPoint is
  // "parking".
  if (level.getComponentInChildren<game::ParkingManager>(true)) return "parking";
  if (level.getComponentInChildren<game::amublancePark>(true)) return "ambulance";
  if (level.getComponentInChildren<game::parkManager>(true)) return "bus";
  if (level.getComponentInChildren<game::levelEndPoint>(true)) return "end point";
  if (level.getComponentInChildren<game::DestinationManager>(true)) return "destination";
  return "driving";
}

}  // namespace

void Bot::setGoal(std::optional<Goal> goal) {
  goal_ = std::move(goal);
  reported_ = false;
  // An attempt that was not taken yet is dropped here, so takeAttempt() has to come before the
  // next goal is set.
  ended_.reset();
  kind_ = vehicle_ = "-";
  // A mission's kind is known from its goal; a driving level's is filled in by startDriving() once
  // its props can be looked at.
  if (const auto* mission = goal_ ? std::get_if<MissionGoal>(&*goal_) : nullptr)
    kind_ = difficultyName(mission->difficulty);
}

std::optional<Attempt> Bot::takeAttempt() {
  std::optional<Attempt> attempt = std::move(ended_);
  // Moving out of an optional leaves it holding a moved-from value; without the reset the next
  // call would return an empty attempt as if it were new.
  ended_.reset();
  return attempt;
}

// finish() does nothing when the goal was already reported or there is none. The result is then
// the attempt still waiting to be taken, or a default one.
Attempt Bot::giveUp() {
  finish(Result::Lost);
  std::optional<Attempt> attempt = takeAttempt();
  return attempt ? *attempt : Attempt{};
}

// Unscaled, so that presses stay paced while the game is paused and its own clock stands still.
double Bot::now() const {
  return engine_.time().unscaledTime();
}

int Bot::cash() const {
  return engine_.store().getInt(game::keys::kPlayerCash);
}

// lastPress_ starts at -1, so a press is allowed even at time 0.
bool Bot::readyToPress() const {
  return now() - lastPress_ >= kPressInterval;
}

void Bot::pressed(std::string what) {
  lastPress_ = now();
  doing_ = std::move(what);
}

// False means either that it is too soon or that no such button could be pressed. The chains of
// presses below therefore test readyToPress() first, which leaves the missing button as the reason
// to try the next one.
bool Bot::press(std::string_view typeAndOperation, std::optional<int> argument) {
  return readyToPress() && pressButton(screen_.find(typeAndOperation, argument));
}

bool Bot::pressLabelled(std::string_view label) {
  return readyToPress() && pressButton(screen_.findLabelled(label));
}

// A press that did not take leaves lastPress_ alone, so another button can be tried in the same
// step.
bool Bot::pressButton(Button* button) {
  if (!button || !button->press()) return false;
  pressed("pressed " + button->gameObject().path());
  return true;
}

void Bot::finish(Result result) {
  // The first result stands; later calls for the same goal are ignored.
  if (reported_ || !goal_) return;
  Attempt attempt;
  // Has to be read before reported_ is set, because activity() asks the driver or soldier only
  // while the goal is unreported.
  attempt.detail = result == Result::Won ? "" : activity();
  reported_ = true;
  attempt.level = describe(*goal_);
  attempt.kind = kind_;
  attempt.vehicle = vehicle_;
  // A goal that ended in the menus never started its clock, so it counts 0 seconds.
  attempt.gameSeconds = started_ ? engine_.time().time() - startTime_ : 0;
  attempt.result = result;
  attempt.cash = cash();
  ended_ = std::move(attempt);
}

void Bot::fail(std::string why) {
  // With no driver or soldier at work activity() returns doing_, which is how the reason reaches
  // the attempt's detail.
  doing_ = std::move(why);
  finish(Result::Lost);
}

// The level or mission scene has gone: what drove it goes with it.
void Bot::leftPlay() {
  playing_ = nullptr;
  started_ = false;
  driver_.reset();
  soldier_.reset();
}

std::string Bot::activity() const {
  if (driver_ && started_ && !reported_) return driver_->activity();
  if (soldier_ && started_ && !reported_) return soldier_->activity();
  return doing_;
}

void Bot::step() {
  if (auto* manager = game::GameManager::instance.get(); manager && manager->isLive())
    return playDrivingLevel(*manager);
  if (auto* hud = game::GamePlayUIController::share.get(); hud && hud->isLive())
    return playMission(*hud);
  // Drops the Driver or Soldier before the menus are handled, as they refer to objects of the
  // scene that was being played.
  leftPlay();
  if (goal_ && !reported_) navigate();
}

// ---- the menus --------------------------------------------------------------

void Bot::navigate() {
  if (const auto* driving = std::get_if<DrivingGoal>(&*goal_))
    navigateToLevel(*driving);
  else
    navigateToMission(std::get<MissionGoal>(*goal_));
}

void Bot::navigateToLevel(const DrivingGoal& goal) {
  // The presses below run from the screen nearest the level back to the main menu, so the bot can
  // join in from whichever of them is showing.
  if (!readyToPress()) return;
  if (press("LevelLockManager.startLevel", goal.level)) return;
  // The way back can be pressed but the level's button could not, so the level is taken as locked.
  // Levels count from 0, hence the + 1 in the message.
  if (screen_.canPress("LevelLockManager.backToShop"))
    return fail("level " + std::to_string(goal.level + 1) + " is locked on the level selection");
  if (auto* vehicles = engine_.findObjectOfType<game::vehicleLockManager>())
    return shop(*vehicles, goal);
  if (press("SocailManager.gotoLevel")) return;
  if (press("MainManueController.PlayButtonClick")) return;
}

void Bot::shop(game::vehicleLockManager& vehicles, const DrivingGoal& goal) {
  // Read afresh on each visit, since a purchase changes what is locked.
  shopVehicles_.clear();
  for (const game::Vehicle& car : vehicles.cars)
    shopVehicles_.push_back({car.Name, car.price, !car.isLocked});
  if (shopVehicles_.empty()) return fail("the shop shows no vehicle");
  // Keeps a vehicle number from the goal inside the list. The empty check above must come first,
  // as std::clamp needs a lower bound no greater than the upper one.
  int wanted = std::clamp(wantedVehicle(goal), 0, static_cast<int>(shopVehicles_.size()) - 1);
  // One press per call: from index 0 to a wanted 2 it presses moveRight twice, then buys if the
  // vehicle is still locked, then plays, with the press interval in between.
  if (vehicles.index < wanted) {
    press("vehicleLockManager.moveRight");
  } else if (vehicles.index > wanted) {
    press("vehicleLockManager.moveLeft");
  } else if (!shopVehicles_[static_cast<std::size_t>(wanted)].owned) {
    // A price equal to the cash is still affordable, the same rule as in wantedVehicle().
    if (cash() < shopVehicles_[static_cast<std::size_t>(wanted)].price)
      return fail("cannot afford the " + vehicleName(wanted));
    press("vehicleLockManager.buyVehicle");
  } else {
    press("vehicleLockManager.playGame");
  }
}

void Bot::navigateToMission(const MissionGoal& goal) {
  if (!readyToPress()) return;
  if (press("UnsufficienctAmountPanel.closeUnsuffienPanel")) return;
  // Comes ahead of the mission's button, which would otherwise start the mission before the
  // supplies are bought.
  if (visitStore()) return;
  if (press("LevelController.LevelIndex", goal.mission)) return;
  if (press("Store.EquipButtonClick")) return;
  if (press("DifficuiltyController.GameDifficulty", goal.difficulty)) return;
  if (press("GameModeCotroller.AloneGameMode")) return;
  if (press("MainManueController.PlayButtonClick")) return;
  pressLabelled("COMMANDO");
}

// Before a mission: health boxes and grenades from the commando store, up to
// a small stock, as far as the coins go (the prices as the store showed them).
bool Bot::visitStore() {
  // The prices are kept after the panel has gone. Until one has been found they are unknown, and
  // both wants functions answer false.
  if (const auto* supplies = engine_.findObjectOfType<game::StorePanel>())
    supplyPrices_ = SupplyPrices{supplies->MidKitPrice, supplies->GernadPrice};
  // The close button stands for an open panel. One item is bought per call, and the panel is
  // closed once neither is wanted any more.
  if (screen_.canPress("StorePanel.CloseBtnClick")) {
    if (wantsHealthBox() && press("StorePanel.PurchaseMeidKit", 1)) return true;
    if (wantsGrenade() && press("StorePanel.PurchaseGernade", 1)) return true;
    return press("StorePanel.CloseBtnClick");
  }
  if (!wantsHealthBox() && !wantsGrenade()) return false;
  // NEXT MISSION opens the menu on the mode panel: back to the store's panel.
  if (screen_.canPress("GameModeCotroller.AloneGameMode")) return pressLabelled("BACK");
  return press("MainManueController.StoreBtnClick");
}

bool Bot::wantsHealthBox() const {
  // Read live, so the answer changes as the stock grows: 1 box asks for another if totalScore
  // covers the price, 2 boxes do not.
  const auto* store = game::StoreController::Instance.get();
  return store && supplyPrices_ && store->TotalHealthPackets < kHealthBoxStock &&
         store->totalScore >= supplyPrices_->healthBox;
}

bool Bot::wantsGrenade() const {
  const auto* store = game::StoreController::Instance.get();
  return store && supplyPrices_ && store->TotalGernades < kGrenadeStock &&
         store->totalScore >= supplyPrices_->grenade;
}

// The best vehicle it owns or can buy with the cash it has; the vehicle it
// drives when it has not seen the shop.
int Bot::wantedVehicle(const DrivingGoal& goal) const {
  // A vehicle named by the goal wins even if it cannot be paid for; shop() then fails the goal.
  if (goal.vehicle) return *goal.vehicle;
  if (shopVehicles_.empty()) return game::TruckSwitchManager::SELECTED_TRUCK;
  // The highest slot that qualifies wins, whatever the prices. With 500 cash and slots owned, 400
  // and 900 the answer is slot 1; slot 0 is the fallback when none qualifies.
  int best = 0;
  for (std::size_t i = 0; i < shopVehicles_.size(); ++i)
    if (shopVehicles_[i].owned || shopVehicles_[i].price <= cash()) best = static_cast<int>(i);
  return best;
}

std::string Bot::vehicleName(int slot) const {
  // Until the shop has been seen there are no names, so slot 2 is called "vehicle 3".
  if (slot >= 0 && slot < static_cast<int>(shopVehicles_.size()))
    return shopVehicles_[static_cast<std::size_t>(slot)].name;
  return "vehicle " + std::to_string(slot + 1);
}

// ---- a driving level ----------------------------------------------------------

bool Bot::inGoalLevel() const {
  // Also false once the goal is reported, which is what makes playDrivingLevel() leave after a
  // result.
  const auto* goal = goal_ ? std::get_if<DrivingGoal>(&*goal_) : nullptr;
  return goal && !reported_ && goal->level == game::PlayerPositionManager::currentLevel;
}

void Bot::playDrivingLevel(game::GameManager& manager) {
  // A different controller means another level was loaded, so the old Driver must not go on with
  // it and the skip button may be pressed again.
  if (playing_ != &manager) {
    leftPlay();
    playing_ = &manager;
    skipped_ = false;
  }
  // This part is not paced: results are checked and the driver acts on every step, while the
  // presses below wait for their interval. Checking the panels first keeps the driver still once
  // the level is over.
  if (started_ && inGoalLevel()) {
    if (shown(manager.levelCompleteMenu)) return finish(Result::Won);
    if (shown(manager.timesUp) || shown(manager.levelFailedMenu)) return finish(Result::Lost);
    if (driver_) driver_->step();
  }
  if (!readyToPress()) return;
  if (!inGoalLevel()) return leaveDrivingLevel();
  if (press("GameManager.resumeGame")) return;
  // Pressed at most once per level; without the flag a button that stays on screen would be
  // pressed again and keep the start from being reached.
  if (!skipped_ && press("skip.skipMe")) {
    skipped_ = true;
    return;
  }
  if (press("GameManager.readForGame")) startDriving(std::get<DrivingGoal>(*goal_));
}

void Bot::startDriving(const DrivingGoal& goal) {
  // started_, kind_, vehicle_ and startTime_ are set before the checks that can fail, so a failed
  // start is still reported with its kind, its vehicle and a time of about 0.
  started_ = true;
  const GameObject* props = levelProps(goal.level);
  kind_ = props ? levelKind(*props) : "driving";
  vehicle_ = vehicleName(game::TruckSwitchManager::SELECTED_TRUCK);
  startTime_ = engine_.time().time();
  const auto* vehicles = game::TruckSwitchManager::instance.get();
  GameObject* truck = vehicles ? vehicles->currentTruck.get() : nullptr;
  auto* controller = truck ? truck->getComponent<VehicleController>() : nullptr;
  const GameObject* route = props ? props->findChild("AutoplayRoute") : nullptr;
  if (!controller) return fail("no vehicle to drive");
  if (!route) return fail("no AutoplayRoute in " + (props ? props->path() : "the level"));
  // props cannot be null here: route was found through it, and a missing route has already
  // returned.
  driver_ = std::make_unique<Driver>(engine_, screen_, *controller, readRoute(*route), *props);
}

// After the level: NEXT when the next goal is the next level with this vehicle, else MENU.
void Bot::leaveDrivingLevel() {
  if (!goal_) return;
  const auto* goal = std::get_if<DrivingGoal>(&*goal_);
  // For example, with level 3 on screen and level 4 as the goal NEXT fits, provided the bot would
  // not go to the shop for another vehicle.
  bool next = goal && !reported_ && goal->level == game::PlayerPositionManager::currentLevel + 1 &&
              wantedVehicle(*goal) == game::TruckSwitchManager::SELECTED_TRUCK;
  // When neither way out can be pressed the pause button is tried, and later calls try the first
  // two again.
  if (next && press("GameManager.nextLevel")) return;
  if (press("GameManager.backToMain")) return;
  press("GameManager.pauseGame");
}

// ---- a commando mission ---------------------------------------------------------

bool Bot::inGoalMission(const game::GamePlayUIController& hud) const {
  // Both the mission number and the difficulty must match, since the same numbers occur at more
  // than one difficulty.
  const auto* goal = goal_ ? std::get_if<MissionGoal>(&*goal_) : nullptr;
  return goal && !reported_ && goal->mission == hud.LevelNumber &&
         goal->difficulty == engine_.store().getInt(game::keys::kDifficulty);
}

void Bot::playMission(game::GamePlayUIController& hud) {
  if (playing_ != &hud) {
    leftPlay();
    playing_ = &hud;
  }
  if (started_ && inGoalMission(hud) && soldier_) {
    // The win panel is looked at first, so it decides if both panels are showing.
    bool won = shown(hud.levelUpPanel);
    if (won || shown(hud.levelFailedPanel)) {
      soldier_->release();
      return finish(won ? Result::Won : Result::Lost);
    }
    soldier_->step();
  }
  if (!readyToPress()) return;
  if (!inGoalMission(hud)) return leaveMission();
  if (press("GamePlayUIController.ResumeBtnClick")) return;
  // started_ keeps the clock, the weapon name and the Soldier from being set up a second time in
  // the same mission.
  if (!started_ && press("GamePlayUIController.ObjectstartBtnClikck")) {
    started_ = true;
    startTime_ = engine_.time().time();
    if (const auto* weapons = engine_.findObjectOfType<game::WeaponSwitch>();
        weapons && weapons->weaponText)
      vehicle_ = weapons->weaponText->text;
    GameObject* soldier = engine_.findWithTag("Player");
    if (!soldier) return fail("no soldier to play");
    soldier_ = std::make_unique<Soldier>(engine_, screen_, *soldier);
  }
}

void Bot::leaveMission() {
  if (!goal_) return;
  const auto* goal = std::get_if<MissionGoal>(&*goal_);
  auto* hud = game::GamePlayUIController::share.get();
  // A mission just reported still has its own number as the goal, so this is false and the bot
  // heads home. Once the goal has moved on, say from mission 3 to 4 while 3 is on screen, the next
  // button fits.
  bool next = goal && hud && goal->mission == hud->LevelNumber + 1 &&
              goal->difficulty == engine_.store().getInt(game::keys::kDifficulty);
  if (next && press("GamePlayUIController.NextLevelButton")) return;
  press("GamePlayUIController.HomeBtClick");
}

}  // namespace hs::app::autoplay
