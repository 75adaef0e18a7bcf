// Drives one driving level along its authored route with the inputs a player
// has: throttle, brake, steering, handbrake, the reverse gear, the bus-door
// button and the RESET button. Reads only what a player sees: where things
// are, how fast the vehicle goes, whether the trailer hangs on the hook,
// whether the controls are in the player's hands.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/route.h"
#include "app/autoplay/screen.h"
#include "game/driving/trailer.h"
#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::app::autoplay {

// The shape of a vehicle as the driver needs it, in chassis space.
struct VehicleShape {
  Vec3 rearAxle;
  float wheelBase = 3;
  float halfLength = 2.5f;
  float halfWidth = 1;

  static VehicleShape of(const VehicleController& vehicle);
};

class Driver {
 public:
  // `level` is the played level's prop group (its traffic and hitch are looked up once).
  Driver(Engine& engine, Screen& screen, VehicleController& vehicle, std::vector<RoutePoint> route,
         const GameObject& level);

  // Sets the vehicle's inputs for the coming frame.
  void step();
  // What it is doing and where, for progress lines and failures.
  std::string activity() const;

 private:
  enum class Phase { Driving, Halting, Waiting, Recovering, Holding };

  void drive(float dt);
  void halt();
  void wait();
  void recover();
  void hold();

  bool reversing() const;
  bool lastPoint() const { return index_ + 1 >= route_.size(); }
  const RoutePoint& target() const { return route_[index_]; }
  // The next point ends a run: the vehicle must be at rest on it.
  bool haltsAt(std::size_t index) const;
  bool trailerHitched() const;
  bool arrived();
  void nextPoint();
  float wantedSpeed() const;
  // Pure pursuit on the current leg, `lookAhead` metres ahead of the rear axle.
  float steerAlongLeg(float lookAhead) const;
  float trafficLimit() const;
  float runLeft() const;
  void control(float wantedKmh, float steer);
  void watchForStuck(float dt, float throttle);
  void startRecovery();
  void pressReset();
  float forwardSpeedKmh() const;
  Vec3 position() const { return vehicle_->transform().position(); }

  Engine& engine_;
  Screen& screen_;
  // Empty once the level's scene has gone; the driver then does nothing.
  Ref<VehicleController> vehicle_;
  VehicleShape shape_;
  std::vector<RoutePoint> route_;
  std::vector<Ref<GameObject>> traffic_;
  Ref<game::ZodeRedozJoint> hitch_;
  std::size_t index_ = 0;
  Vec3 legStart_;
  bool legFromHere_ = false;
  Phase phase_ = Phase::Driving;
  float phaseTime_ = 0;
  float stuckTime_ = 0;
  int recoveries_ = 0;
  float recoverySteer_ = 0;
  bool doorsOpened_ = false;
  bool doorsClosed_ = false;
  float lastDoorPress_ = -1;
};

}  // namespace hs::app::autoplay
