// The player bot: plays the game towards one goal at a time from whatever
// screen it is on, through the menus, the driving levels and the commando
// missions, with the input a player has (docs/autoplay.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/driver.h"
#include "app/autoplay/goal.h"
#include "app/autoplay/screen.h"
#include "app/autoplay/soldier.h"
#include "platform/engine.h"

namespace hs::game {
class GameManager;
class GamePlayUIController;
class vehicleLockManager;
}  // namespace hs::game

namespace hs::app::autoplay {

class Bot {
 public:
  explicit Bot(Engine& engine) : engine_(engine), screen_(engine) {}

  // The next thing to do; nothing: the bot leaves the game alone.
  void setGoal(std::optional<Goal> goal);
  const std::optional<Goal>& goal() const { return goal_; }

  // Acts before every frame.
  void step();
  // The attempt that ended since the last call, if any.
  std::optional<Attempt> takeAttempt();
  // Ends the goal as lost where the bot stands.
  Attempt giveUp();
  // What it is doing and where.
  std::string activity() const;

 private:
  struct ShopVehicle {
    std::string name;
    int price = 0;
    bool owned = false;
  };

  void playDrivingLevel(game::GameManager& manager);
  void startDriving(const DrivingGoal& goal);
  void leaveDrivingLevel();
  void playMission(game::GamePlayUIController& hud);
  void leaveMission();
  void leftPlay();
  void navigate();
  void navigateToLevel(const DrivingGoal& goal);
  void shop(game::vehicleLockManager& shop, const DrivingGoal& goal);
  void navigateToMission(const MissionGoal& goal);
  bool visitStore();
  bool wantsHealthBox() const;
  bool wantsGrenade() const;
  bool inGoalLevel() const;
  bool inGoalMission(const game::GamePlayUIController& hud) const;

  // Presses the button (paced like a player's taps); false when none is on screen.
  bool press(std::string_view typeAndOperation, std::optional<int> argument = std::nullopt);
  bool pressLabelled(std::string_view label);
  bool pressButton(Button* button);
  bool readyToPress() const;
  void pressed(std::string what);
  void finish(Result result);
  void fail(std::string why);

  int wantedVehicle(const DrivingGoal& goal) const;
  std::string vehicleName(int slot) const;
  int cash() const;
  double now() const;

  Engine& engine_;
  Screen screen_;
  std::optional<Goal> goal_;
  std::optional<Attempt> ended_;
  bool reported_ = false;
  double lastPress_ = -1;
  std::string doing_ = "waiting for the first screen";
  // What the table shows for the attempt under way.
  std::string kind_ = "-", vehicle_ = "-";
  std::vector<ShopVehicle> shopVehicles_;
  struct SupplyPrices {
    float healthBox = 0;
    float grenade = 0;
  };
  std::optional<SupplyPrices> supplyPrices_;

  // The level or mission being played, recognised by its controller.
  const Component* playing_ = nullptr;
  bool started_ = false;
  bool skipped_ = false;
  double startTime_ = 0;
  std::unique_ptr<Driver> driver_;
  std::unique_ptr<Soldier> soldier_;
};

}  // namespace hs::app::autoplay
