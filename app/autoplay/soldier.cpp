#include "app/autoplay/soldier.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/autoplay/route.h"
#include "app/autoplay/screen.h"
#include "game/commando/grenade_thrower.h"
#include "game/commando/mission_navigation.h"
#include "game/commando/player_health.h"
#include "game/commando/player_weapon.h"
#include "game/frontend/store_controller.h"

namespace hs::app::autoplay {

namespace {

// Shoots from beyond the enemies' own firing range when it can see them.
constexpr float kEngageDistance = 24;
// A weapon with range 20 fires from within 16 m; one with range 40 would allow 32 m but is held to
// kEngageDistance.
constexpr float kShareOfRange = 0.8f;
constexpr float kLookRoundSeconds = 0.15f;
constexpr int kMostSwitches = 8;
// Turning input is full from 25 degrees off; 10 degrees off gives 0.4.
constexpr float kTurnGainPerDegree = 1.0f / 25;
constexpr float kWalkWithinDegrees = 35;
constexpr float kRerouteSeconds = 0.5f;
constexpr float kCornerReached = 0.7f;
constexpr float kHealBelowShare = 0.45f;
constexpr double kTapInterval = 0.4;
constexpr int kMissesBeforeMoving = 6;
constexpr float kHeldUpMetres = 0.2f;
constexpr float kHeldUpDegrees = 5;
constexpr float kHeldUpSeconds = 0.8f;
constexpr float kBackOffSeconds = 0.5f;
constexpr float kBackOffRoom = 1.5f;  // metres clear behind it to back into
constexpr float kClosingInSeconds = 1.5f;

// Zero lies along +z and angles grow towards +x, so turning from +z to +x is +90 degrees.
float signedYaw(Vec3 from, Vec3 to) {
  return wrapAngle((std::atan2(to.x, to.z) - std::atan2(from.x, from.z)) * kRadToDeg);
}

template <class T>
bool shown(const Ref<T>& component) {
  return component && component->gameObject().activeInHierarchy();
}

}  // namespace

Soldier::Soldier(Engine& engine, Screen& screen, GameObject& soldier)
    : engine_(engine),
      screen_(screen),
      soldier_(soldier),
      checkedPosition_(soldier.transform().position()),
      checkedForward_(soldier.transform().forward()) {
  // The scene is walked only here. Objects created later are not noticed, and those hidden now are
  // kept, since shown() is asked at each choice.
  engine.forEachObject([&](GameObject& object) {
    for (auto* enemy : object.getComponents<game::MissionEnemy>())
      enemies_.push_back(enemy);
    for (auto* task : object.getComponents<game::MissionTask>())
      tasks_.push_back(task);
    for (auto* helicopter : object.getComponents<game::Helicopter>())
      helicopters_.push_back(helicopter);
    if (auto* thrower = object.getComponent<game::GrenadeThrower>()) thrower_ = thrower;
  });
  weapon_ = soldier.getComponentInChildren<game::PlayerWeapon>();
}

// The nearest enemy, the one in sight first; with none left the nearest open
// task; then the helicopter.
Soldier::Target Soldier::chooseTarget() const {
  Target best;
  float bestScore = std::numeric_limits<float>::max();
  Vec3 here = soldier_->transform().position();
  auto consider = [&](GameObject& object, bool shoot, float score) {
    if (score < bestScore) bestScore = score, best = {&object, shoot};
  };
  for (const auto& enemy : enemies_)
    if (shown(enemy) && !enemy->dead) {
      float d = distance(here, enemy->transform().position());
      // The penalty puts hidden enemies behind visible ones: one in sight at 60 m scores 60, a
      // hidden one at 5 m scores 1005.
      consider(enemy->gameObject(), true, inSight(enemy->gameObject()) ? d : d + 1000);
    }
  // Returning between the groups keeps their order strict, so a task close by never outranks a
  // distant enemy.
  if (best.object) return best;
  // A task with health left is shot at unless reaching it completes it; the others are walked to.
  for (const auto& task : tasks_)
    if (shown(task) && !task->done)
      consider(task->gameObject(), task->health > 0 && !task->completeOnReach,
               distance(here, task->transform().position()));
  if (best.object) return best;
  for (const auto& helicopter : helicopters_)
    if (shown(helicopter) && !helicopter->playonce)
      consider(helicopter->gameObject(), false, distance(here, helicopter->transform().position()));
  return best;
}

void Soldier::step() {
  if (!soldier_) return;
  Input& input = engine_.input();
  // A click is a press and a release: after a frame held down the trigger goes up.
  bool canClick = !triggerHeld_;
  // This comes before the check on dt, so a click is ended even on a frame in which no time
  // passes.
  if (triggerHeld_) input.setMouseButton(0, false), triggerHeld_ = false;
  input.setAxis("Mouse X", 0);
  input.setAxis("Mouse Y", 0);
  float dt = engine_.time().deltaTime();
  if (dt <= 0) return;
  // Must run before the weapon is looked at, because a new figure brings its own weapon_.
  followFigureInPlay();
  preferRangedWeapon();
  healWhenHurt();
  Target target = currentTarget(dt);
  GameObject* object = target.object.get();
  if (!object) {
    release();
    doing_ = "waiting for the mission to end";
  } else if (target.shoot) {
    engage(*object, dt, canClick);
  } else {
    // A stop distance of 0 makes it walk right up to the object instead of halting short of it.
    walkTo(object->transform().position(), 0, dt);
    doing_ = "walking to " + object->path();
  }
}

// A player looks round a few times a second, and at once when the target falls
// or is done.
Soldier::Target Soldier::currentTarget(float dt) {
  const GameObject* object = target_.object.get();
  bool gone = !object || !object->activeInHierarchy() || finished(*object);
  // A lost target is replaced without waiting for the countdown, which then starts afresh.
  if (gone || (lookRoundIn_ -= dt) <= 0) target_ = chooseTarget(), lookRoundIn_ = kLookRoundSeconds;
  return target_;
}

// Repeats the conditions under which chooseTarget skips an object; the two must agree, or a target
// could be dropped and chosen again on every step.
bool Soldier::finished(const GameObject& target) {
  const auto* enemy = target.getComponent<game::MissionEnemy>();
  const auto* task = target.getComponent<game::MissionTask>();
  const auto* helicopter = target.getComponent<game::Helicopter>();
  return (enemy && enemy->dead) || (task && task->done) || (helicopter && helicopter->playonce);
}

// Shoots from where it stands while its shots hit (the HUD's hit marker shows);
// after a run of misses it closes in along the route for a moment.
void Soldier::engage(GameObject& target, float dt, bool canClick) {
  doing_ = "fighting " + target.path();
  countHits();
  float d = distance(soldier_->transform().position(), target.transform().position());
  float reach = weapon_ ? std::min(kEngageDistance, weapon_->range * kShareOfRange) : 0;
  if (closingIn_ > 0) closingIn_ -= dt;
  if (misses_ >= kMissesBeforeMoving) misses_ = 0, closingIn_ = kClosingInSeconds;
  // Out of sight it walks on for a moment before it looks again: at a corner the eye swings in
  // and out of sight as the figure turns, and stopping each time it sees would hold it there.
  if (closingIn_ <= 0 && !inSight(target)) closingIn_ = kClosingInSeconds;
  if (closingIn_ > 0 || d > reach) return walkTo(target.transform().position(), 2, dt);
  Input& input = engine_.input();
  input.setAxis("Vertical", 0);
  input.setAxis("Horizontal", 0);
  route_.clear();
  if (!aimAt(target)) return;
  if (worthAGrenade(target) && tap("GrenadeThrower.ThrowGrenade")) {
    doing_ = "throwing a grenade at " + target.path();
    return;
  }
  if (canClick) input.setMouseButton(0, true), triggerHeld_ = true, shotPending_ = true;
}

void Soldier::countHits() {
  // Only a step that follows a click is judged, once per click.
  if (!shotPending_) return;
  shotPending_ = false;
  const auto* weapon = weapon_.get();
  // With no weapon or no hit marker there is no sign of a hit, and the shot counts as a miss.
  bool hit = weapon && weapon->hitMarker && weapon->hitMarker->activeInHierarchy();
  misses_ = hit ? 0 : misses_ + 1;
}

void Soldier::turnTowards(Vec3 direction) {
  float yaw = signedYaw(flat(soldier_->transform().forward()), flat(direction));
  engine_.input().setAxis("Horizontal", clamp(yaw * kTurnGainPerDegree, -1, 1));
}

// Along the walkable route, asked for anew twice a second. Held up by a corner
// (neither moving nor turning) it backs off a step, turning, and asks again.
void Soldier::walkTo(Vec3 goal, float stopDistance, float dt) {
  Input& input = engine_.input();
  const Transform& self = soldier_->transform();
  if (backingOff_ > 0) {
    backingOff_ -= dt;
    // With something close behind it only turns on the spot, which may still free it from the
    // corner.
    input.setAxis("Vertical", clearBehind() ? -1.0f : 0.0f);
    input.setAxis("Horizontal", 1);
    return;
  }
  if ((rerouteIn_ -= dt) <= 0 || route_.empty()) {
    rerouteIn_ = kRerouteSeconds;
    route_ = game::routeBetween(self.position(), goal);
  }
  // Corners within 0.7 m count as passed, but the last point stays however near it is, because the
  // code below steers by the front of the route.
  while (route_.size() > 1 && flat(route_.front() - self.position()).length() < kCornerReached)
    route_.erase(route_.begin());
  Vec3 toCorner = flat(route_.front() - self.position());
  turnTowards(toCorner);
  float yaw = std::abs(signedYaw(flat(self.forward()), toCorner));
  bool going = flat(goal - self.position()).length() > stopDistance;
  // More than 35 degrees off it turns in place first, so it does not walk in a wide arc past the
  // corner.
  input.setAxis("Vertical", going && yaw < kWalkWithinDegrees ? 1.0f : 0.0f);
  // heldUp() is asked only while it means to walk; standing within the stop distance is not taken
  // for being stuck.
  if (going && heldUp(dt)) backingOff_ = kBackOffSeconds, route_.clear();
}

bool Soldier::clearBehind() const {
  const Transform& self = soldier_->transform();
  return !engine_.physics().raycast(self.position(), -flat(self.forward()).normalized(),
                                    kBackOffRoom);
}

// Neither moved nor turned over the last stretch of walking.
bool Soldier::heldUp(float dt) {
  if ((sinceCheck_ += dt) < kHeldUpSeconds) return false;
  const Transform& self = soldier_->transform();
  // Both must be small: turning on the spot before a corner moves it nowhere, yet is progress.
  bool stuck = flat(self.position() - checkedPosition_).length() < kHeldUpMetres &&
               angleBetween(flat(self.forward()), flat(checkedForward_)) < kHeldUpDegrees;
  // Each check starts a new stretch, so the comparison always spans at least 0.8 seconds and never
  // reaches back to an older position.
  sinceCheck_ = 0;
  checkedPosition_ = self.position();
  checkedForward_ = self.forward();
  return stuck;
}

// Switching weapons puts another figure where this one stood.
void Soldier::followFigureInPlay() {
  // If no tagged figure is found, the old one is kept and the search is repeated on the next step.
  if (soldier_->activeInHierarchy()) return;
  GameObject* figure = engine_.findWithTag("Player");
  if (!figure) return;
  soldier_ = figure;
  weapon_ = figure->getComponentInChildren<game::PlayerWeapon>();
  route_.clear();
}

// A weapon that does not reach beyond the enemies' own fire is swapped for the
// next one owned (once round the owned weapons at most).
void Soldier::preferRangedWeapon() {
  // The limit covers this object's whole life and counts only presses that went through, so a
  // refused tap costs nothing.
  if (switches_ >= kMostSwitches || (weapon_ && weapon_->range >= kEngageDistance)) return;
  if (tap("WeaponSwitch.NextWeapon")) ++switches_;
}

const Transform& Soldier::view() const {
  const auto* weapon = weapon_.get();
  // Sight and aim are measured from the weapon's aim object where there is one, otherwise from the
  // figure itself.
  return weapon && weapon->aim ? weapon->aim->transform() : soldier_->transform();
}

Vec3 Soldier::centreOf(const GameObject& target) const {
  const auto* box = target.getComponent<BoxCollider>();
  // The box centre is in the target's own space and has to be transformed; without a box the
  // object's origin is used.
  return target.transform().transformPoint(box ? box->center : Vec3::zero());
}

bool Soldier::hits(const GameObject& target, Vec3 direction, float range) const {
  auto hit = engine_.physics().raycast(view().position(), direction.normalized(), range);
  return hit && hit->collider && hit->collider->gameObject().isWithin(target);
}

bool Soldier::inSight(const GameObject& target) const {
  Vec3 toTarget = centreOf(target) - view().position();
  // The extra metre makes the ray end beyond the centre and not exactly on it.
  return hits(target, toTarget, toTarget.length() + 1);
}

bool Soldier::aimAt(const GameObject& target) {
  const auto* weapon = weapon_.get();
  if (!weapon) return false;
  const Transform& eye = view();
  Vec3 wanted = centreOf(target) - eye.position();
  float yaw = signedYaw(flat(eye.forward()), flat(wanted));
  float pitchNow = std::asin(clamp(eye.forward().normalized().y, -1, 1)) * kRadToDeg;
  float pitchWanted = std::atan2(wanted.y, flat(wanted).length()) * kRadToDeg;
  // A turn speed of zero or less is replaced by 1, as the angles are divided by it.
  float turnSpeed = weapon->turnSpeed > 0 ? weapon->turnSpeed : 1;
  // With a turn speed of 5, 30 degrees off gives 6; 90 degrees would give 18 and is cut to 10,
  // leaving the rest for later frames.
  engine_.input().setAxis("Mouse X", clamp(yaw / turnSpeed, -10, 10));
  engine_.input().setAxis("Mouse Y", clamp((pitchWanted - pitchNow) / turnSpeed, -10, 10));
  // Tests where the view points now, not where it should point, so firing waits until the turn has
  // brought it onto the target.
  return hits(target, eye.forward(), weapon->range);
}

// A tank, or enemies standing together, within throwing distance.
bool Soldier::worthAGrenade(const GameObject& target) const {
  const auto* store = game::StoreController::Instance.get();
  const auto* thrower = thrower_.get();
  if (!store || store->TotalGernades <= 0 || !thrower) return false;
  Vec3 at = target.transform().position();
  if (distance(soldier_->transform().position(), at) > thrower->throwDistance) return false;
  // A task that still has health is worth a grenade by itself, with no enemies near it.
  if (const auto* task = target.getComponent<game::MissionTask>(); task && task->health > 0)
    return true;
  int together = 0;
  // An enemy target is in the list too and counts itself, so one more living enemy within the
  // radius is enough.
  for (const auto& enemy : enemies_)
    if (shown(enemy) && !enemy->dead &&
        distance(enemy->transform().position(), at) < thrower->radius)
      ++together;
  return together >= 2;
}

void Soldier::healWhenHurt() {
  const auto* health = game::PlayerHealth::instance.get();
  const auto* store = game::StoreController::Instance.get();
  // The tap stands last because it presses the button: with a maximum of 100 it is reached only
  // below 45 health and with a packet in store.
  if (health && store && store->TotalHealthPackets > 0 &&
      health->health < health->maxHealth * kHealBelowShare && tap("PlayerHealth.UseHealthBox"))
    doing_ = "using a health box";
}

bool Soldier::tap(std::string_view typeAndOperation) {
  double now = engine_.time().unscaledTime();
  // One interval is shared by all taps, so a grenade waits 0.4 seconds after a weapon switch or a
  // heal. A failed press does not start it.
  if (now - lastTap_ < kTapInterval) return false;
  Button* button = screen_.find(typeAndOperation);
  if (!button || !button->press()) return false;
  lastTap_ = now;
  return true;
}

std::string Soldier::activity() const {
  // Once the figure is gone there is no position to give, so only the last action is reported.
  if (!soldier_) return doing_;
  Vec3 at = soldier_->transform().position();
  std::string text = doing_ + fmt::format(", at ({:.1f}, {:.1f})", at.x, at.z);
  if (const auto* health = game::PlayerHealth::instance.get())
    text += fmt::format(", health {:.0f}", health->health);
  return text;
}

void Soldier::release() {
  Input& input = engine_.input();
  for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
    input.setAxis(axis, 0);
  input.setMouseButton(0, false);
  // Cleared together with the button, so the next step does not take the trigger for held and may
  // click at once.
  triggerHeld_ = false;
}

}  // namespace hs::app::autoplay
