/*
 * Drives a vehicle along a list of route points by setting its throttle, brake, steering and
 * reverse inputs. Each step() with time passing runs the handler of the current phase, and a
 * handler hands over by setting phase_ for the next step. Driving heads for target() until
 * arrived(); points that need a standstill go through Halting, Stop points also through Waiting, a
 * stuck vehicle through Recovering, and the route ends in Holding. Speeds are compared in km/h,
 * although the physics works in metres per second.
 */
#include "app/autoplay/driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/autoplay/screen.h"

namespace hs::app::autoplay {

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kCruiseKmh = 40;
constexpr float kReverseKmh = 7;
constexpr float kSlowKmh = 5;
constexpr float kCreepKmh = 3;
constexpr float kBrakingMs2 = 2.5f;      // comfortable deceleration towards a halt
constexpr float kStopRadius = 1.5f;      // metres from a stop point that count as there
constexpr float kRestKmh = 0.8f;         // at rest below this
constexpr float kPassRadius = 3;         // a pass point is reached this close
constexpr float kStuckSeconds = 2.5f;    // full throttle and no motion this long: stuck
constexpr float kRecoverSeconds = 1.5f;  // backing out of a stuck spot
constexpr int kRecoveriesBeforeReset = 3;
constexpr float kStopDwellSeconds = 1.5f;
constexpr float kDoorPressInterval = 0.5f;
constexpr float kTrafficLaneHalfWidth = 1.5f;

std::string formatPosition(Vec3 p) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(1);
  text << "(" << p.x << ", " << p.z << ")";
  return text.str();
}

}  // namespace

VehicleShape VehicleShape::of(const VehicleController& vehicle) {
  VehicleShape shape;
  // Averages the wheels' z positions per group. Steered wheels at 1.5 and others at -1.5 and -2.5
  // give a rear axle at -2 and a wheel base of 3.5.
  float steerZ = 0, rearZ = 0, steered = 0, rear = 0;
  for (const VehicleWheel& wheel : vehicle.wheels) {
    (wheel.steer ? steerZ : rearZ) += wheel.position.z;
    (wheel.steer ? steered : rear) += 1;
  }
  // Without both kinds of wheel the shape keeps its defaults, which also avoids a division by
  // zero.
  if (steered > 0 && rear > 0) {
    shape.rearAxle = {0, 0, rearZ / rear};
    shape.wheelBase = std::max(0.5f, steerZ / steered - rearZ / rear);
  }
  if (const auto* box = vehicle.getComponent<BoxCollider>()) {
    shape.halfLength = box->size.z / 2;
    shape.halfWidth = box->size.x / 2;
  }
  return shape;
}

Driver::Driver(Engine& engine, Screen& screen, VehicleController& vehicle,
               std::vector<RoutePoint> route, const GameObject& level)
    : engine_(engine),
      screen_(screen),
      vehicle_(vehicle),
      shape_(VehicleShape::of(vehicle)),
      route_(std::move(route)),
      legStart_(vehicle.transform().position()) {
  for (GameObject* car : engine.findAllWithTag("Traffic"))
    traffic_.push_back(car);
  hitch_ = level.getComponentInChildren<game::ZodeRedozJoint>();
}

void Driver::step() {
  if (!vehicle_ || route_.empty()) return;
  float dt = engine_.time().deltaTime();
  // No game time passes while paused, so the phase timers stand still and the inputs stay as they
  // were.
  if (dt <= 0) return;
  phaseTime_ += dt;
  switch (phase_) {
    case Phase::Driving:
      return drive(dt);
    case Phase::Halting:
      return halt();
    case Phase::Waiting:
      return wait();
    case Phase::Recovering:
      return recover();
    case Phase::Holding:
      return hold();
  }
}

// The action of the point ahead decides the direction, so the leg that leads to a Reverse point is
// the one driven backwards.
bool Driver::reversing() const {
  return target().action == RouteAction::Reverse;
}

// True for the last point, for a Stop, and where the next leg changes direction. The loops that
// walk the route end on it, which keeps their i + 1 inside the list.
bool Driver::haltsAt(std::size_t index) const {
  const RoutePoint& point = route_[index];
  if (index + 1 >= route_.size() || point.action == RouteAction::Stop) return true;
  bool backwards = point.action == RouteAction::Reverse;
  return backwards != (route_[index + 1].action == RouteAction::Reverse);
}

bool Driver::trailerHitched() const {
  return hitch_ && hitch_->attached;
}

// Signed along the vehicle's nose: negative when rolling back, with sideways sliding left out. 10
// m/s forwards gives 36.
float Driver::forwardSpeedKmh() const {
  const auto* body = vehicle_->getComponent<Rigidbody>();
  return body ? dot(body->velocity, vehicle_->transform().forward()) * kKmhPerMs : 0;
}

// Distance left to the next point where the vehicle must be at rest (or slow).
float Driver::runLeft() const {
  float left = groundDistance(position(), target().position);
  for (std::size_t i = index_; !haltsAt(i) && route_[i].action != RouteAction::Slow; ++i)
    left += groundDistance(route_[i].position, route_[i + 1].position);
  return left;
}

float Driver::trafficLimit() const {
  float limit = kCruiseKmh;
  const Transform& pose = vehicle_->transform();
  // The gap grows with speed: with a half length of 3 m at 40 km/h it is 3 + 4 + 20 = 27 m. A car
  // nearer than that asks for a stop, one between 27 and 35 m for 10 km/h.
  float reach = shape_.halfLength + 4 + std::abs(forwardSpeedKmh()) * 0.5f;
  for (const Ref<GameObject>& car : traffic_) {
    if (!car || !car->activeInHierarchy()) continue;
    Vec3 local = pose.inverseTransformPoint(car->transform().position());
    // When reversing, the cars behind are the ones in the way.
    float ahead = reversing() ? -local.z : local.z;
    if (ahead <= 0 || ahead > reach + 8 ||
        std::abs(local.x) > shape_.halfWidth + kTrafficLaneHalfWidth)
      continue;
    limit = std::min(limit, ahead < reach ? 0.0f : kSlowKmh * 2);
  }
  return limit;
}

float Driver::wantedSpeed() const {
  float cruise = reversing() ? kReverseKmh : std::min(kCruiseKmh, vehicle_->maxSpeed * 0.7f);
  std::size_t end = index_;
  while (!haltsAt(end) && route_[end].action != RouteAction::Slow)
    ++end;
  float endKmh = route_[end].action == RouteAction::Slow ? kSlowKmh : 0;
  // The speed from which kBrakingMs2 still gets down to endKmh in the distance left, v² = u² +
  // 2as, worked out in m/s. With 10 m to a halt it is the root of 50, about 7.1 m/s or 25 km/h.
  float brakingKmh =
      std::sqrt(endKmh * endKmh / (kKmhPerMs * kKmhPerMs) + 2 * kBrakingMs2 * runLeft()) *
      kKmhPerMs;
  // The creep speed is a floor so that the vehicle does not come to rest short of the point.
  // Traffic is applied afterwards and can still bring the result to 0.
  float wanted = std::min(cruise, std::max(brakingKmh, kCreepKmh));
  return std::min(wanted, trafficLimit());
}

void Driver::control(float wantedKmh, float steer) {
  // Turned so that positive means moving the wanted way, whichever gear that is.
  float speed = forwardSpeedKmh() * (reversing() ? -1.0f : 1.0f);
  vehicle_->steerInput = steer;
  vehicle_->handbrakeInput = 0;
  // The direction is switched below only once this roll has been braked away.
  if (speed < -kRestKmh) {  // still rolling the other way: brake first
    vehicle_->throttleInput = 0;
    vehicle_->brakeInput = 1;
    return;
  }
  vehicle_->reverse = reversing();
  float error = wantedKmh - speed;
  // 5 km/h too slow gives 0.2 + 0.4 = 0.6 throttle, and 10 or more gives full throttle. Up to 2
  // km/h too fast it just coasts; at 5 too fast it brakes with 0.5.
  vehicle_->throttleInput = error > 0 ? clamp01(0.2f + error * 0.08f) : 0;
  vehicle_->brakeInput = error < -2 ? clamp01(-error * 0.1f) : 0;
  if (wantedKmh <= 0) vehicle_->brakeInput = 1;
}

void Driver::drive(float dt) {
  // After a reset the old leg start no longer fits, so the leg is drawn from where the vehicle now
  // stands.
  if (legFromHere_) legStart_ = position(), legFromHere_ = false;
  if (arrived()) return;
  float speed = std::abs(forwardSpeedKmh());
  // Looks further ahead the faster it goes: 8 m at 20 km/h, and 10 m from 30 km/h up.
  float steer = steerAlongLeg(reversing() ? 3.0f : clamp(4 + speed * 0.2f, 4, 10));
  // Slower the harder it turns, but never to a standstill it was not asked for.
  float wanted = wantedSpeed();
  // Full steering halves the speed, 20 to 10 km/h. A wanted 0, as for traffic, stays 0 instead of
  // being raised to the creep speed.
  control(wanted > 0 ? std::max(wanted * (1 - 0.5f * std::abs(steer)), kCreepKmh) : 0, steer);
  // Follows control(), as it judges the throttle that was just set.
  watchForStuck(dt, vehicle_->throttleInput);
}

float Driver::steerAlongLeg(float lookAhead) const {
  Vec3 rearAxle = vehicle_->transform().transformPoint(shape_.rearAxle);
  Vec3 aim = lookAheadPoint(legStart_, target().position, rearAxle, lookAhead);
  return pursuitSteer(vehicle_->transform(), shape_.rearAxle, shape_.wheelBase,
                      vehicle_->maxSteerAngle, aim, reversing());
}

bool Driver::arrived() {
  const RoutePoint& point = target();
  float distance = groundDistance(position(), point.position);
  float progress = legProgress(legStart_, point.position, position());
  // Backing up to a trailer is done as soon as it hangs on, however far the point still is;
  // pushing on would shove the trailer.
  if (point.action == RouteAction::Reverse && trailerHitched()) {
    phase_ = Phase::Halting, phaseTime_ = 0;
    return true;
  }
  // Progress of 1 or more means the vehicle has drawn level with the point, even if it passed to
  // one side, so it does not turn back for a point it missed.
  bool there = haltsAt(index_) || point.action == RouteAction::Slow
                   ? distance < kStopRadius || progress >= 1
                   : distance < kPassRadius || progress >= 1;
  if (!there) return false;
  // A Stop at the end of the route still goes through Halting and Waiting, so that its doors are
  // handled before the vehicle holds.
  if (lastPoint() && point.action != RouteAction::Stop) {
    phase_ = Phase::Holding;
  } else if (haltsAt(index_)) {
    phase_ = Phase::Halting, phaseTime_ = 0;
  } else {
    nextPoint();
  }
  return true;
}

void Driver::nextPoint() {
  // Taken before the index moves on. The new leg runs from point to point, not from the vehicle,
  // so an offset at the corner is steered out.
  legStart_ = target().position;
  if (!lastPoint()) ++index_;
  phase_ = Phase::Driving, phaseTime_ = 0, stuckTime_ = 0;
}

void Driver::halt() {
  control(0, 0);
  if (std::abs(forwardSpeedKmh()) > kRestKmh) return;
  if (target().action == RouteAction::Stop) {
    phase_ = Phase::Waiting, phaseTime_ = 0;
    // Cleared for each stop, otherwise the doors would count as already handled at the second one.
    doorsOpened_ = doorsClosed_ = false;
    return;
  }
  nextPoint();
}

// At a stop: the pick-up or the bus stop takes the controls; the doors are the player's.
void Driver::wait() {
  control(0, 0);
  float now = static_cast<float>(engine_.time().time());
  if (now - lastDoorPress_ >= kDoorPressInterval) {
    if (Button* doors = screen_.find("busFinderIncomplete.pressMe")) {
      if (!doorsOpened_ || !doorsClosed_) {
        // The first press counts as opening and the second as closing, at least kDoorPressInterval
        // apart; further presses are held back by the flags.
        doors->press();
        (doorsOpened_ ? doorsClosed_ : doorsOpened_) = true;
        lastDoorPress_ = now;
        return;
      }
    }
  }
  bool doorsOpen = doorsOpened_ && !doorsClosed_;
  // Leaves once the dwell time is over, the game has given the controls back and doors that were
  // opened are closed again. A stop that shows no door button waits just for the first two.
  if (phaseTime_ < kStopDwellSeconds || !vehicle_->playerInput || doorsOpen) return;
  if (lastPoint())
    phase_ = Phase::Holding;
  else
    nextPoint();
}

void Driver::watchForStuck(float dt, float throttle) {
  // One frame with less throttle or more speed sets the time back to 0, so it takes an unbroken
  // kStuckSeconds of pushing.
  bool pushing = throttle >= 0.5f && std::abs(forwardSpeedKmh()) < 1.5f;
  stuckTime_ = pushing ? stuckTime_ + dt : 0;
  if (stuckTime_ >= kStuckSeconds) startRecovery();
}

void Driver::startRecovery() {
  stuckTime_ = 0;
  // Three attempts at backing out, then the fourth presses RESET. Reaching a point does not clear
  // the count, so they add up along the route.
  if (++recoveries_ > kRecoveriesBeforeReset) return pressReset();
  recoverySteer_ = -vehicle_->steerInput;
  phase_ = Phase::Recovering, phaseTime_ = 0;
}

// Backs out the other way with the wheels turned against the last attempt.
void Driver::recover() {
  vehicle_->reverse = !reversing();
  vehicle_->throttleInput = 1;
  vehicle_->brakeInput = 0;
  vehicle_->steerInput = recoverySteer_;
  if (phaseTime_ >= kRecoverSeconds) phase_ = Phase::Driving, phaseTime_ = 0;
}

// RESET puts the vehicle back on the spawn point or the last checkpoint; the
// route goes on from the point nearest to where it stands, without going back
// before the hitch once the trailer hangs on.
void Driver::pressReset() {
  recoveries_ = 0;
  if (Button* reset = screen_.find("checkPointgeter.resetMe")) reset->press();
  phase_ = Phase::Driving, phaseTime_ = 0;
  legFromHere_ = true;  // the reset moves the vehicle at the end of this frame
  // Without a trailer the route starts over at index 0. With one it resumes after the last Reverse
  // point: a Reverse at index 3 gives 4, and the min() below keeps the index valid when that point
  // is the last.
  std::size_t first = 0;
  if (trailerHitched())
    for (std::size_t i = 0; i < route_.size(); ++i)
      if (route_[i].action == RouteAction::Reverse) first = i + 1;
  index_ = std::min(first, route_.size() - 1);
}

void Driver::hold() {
  // Brakes by default; the creep below overwrites these inputs while a Slow end is still ahead and
  // more than 0.8 m away.
  control(0, 0);
  float distance = groundDistance(position(), target().position);
  // A slow end creeps on until it is on the point.
  if (target().action == RouteAction::Slow && distance > 0.8f &&
      legProgress(legStart_, target().position, position()) < 1)
    control(kCreepKmh, steerAlongLeg(3));
}

std::string Driver::activity() const {
  if (route_.empty()) return "without a route";
  if (!vehicle_) return "without a vehicle";
  std::ostringstream text;
  // Indexed by the phase's value, so the names must stay in the order of the Phase enumerators.
  static constexpr const char* kPhaseNames[] = {"driving to", "halting at", "waiting at",
                                                "backing out on the way to", "holding at"};
  text << kPhaseNames[static_cast<int>(phase_)] << " \"" << target().name << "\" (point "
       << index_ + 1 << " of " << route_.size() << "), at " << formatPosition(position()) << ", "
       << static_cast<int>(std::round(std::abs(forwardSpeedKmh()))) << " km/h";
  if (hitch_) text << (trailerHitched() ? ", trailer hitched" : ", trailer not hitched");
  return text.str();
}

}  // namespace hs::app::autoplay
