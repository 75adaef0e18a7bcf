#include "app/autoplay/soldier.h"

#include <cmath>
#include <limits>

#include "game/commando/player_weapon.h"

namespace hs::app::autoplay {

namespace {

constexpr float kShootingDistance = 12;
constexpr float kAimToleranceDegrees = 1.5f;
constexpr float kTurnGainPerDegree = 1.0f / 25;
constexpr float kWalkWithinDegrees = 35;
constexpr float kStuckSeconds = 1;
constexpr float kSidestepSeconds = 0.8f;

float signedYaw(Vec3 from, Vec3 to) {
  return wrapAngle((std::atan2(to.x, to.z) - std::atan2(from.x, from.z)) * kRadToDeg);
}

Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}

template <class T>
bool shown(const Ref<T>& component) {
  return component && component->gameObject().activeInHierarchy();
}

}  // namespace

Soldier::Soldier(Engine& engine, GameObject& soldier)
    : engine_(engine), soldier_(soldier), lastPosition_(soldier.transform().position()) {
  engine.forEachObject([&](GameObject& object) {
    for (auto* enemy : object.getComponents<game::MissionEnemy>())
      enemies_.push_back(enemy);
    for (auto* task : object.getComponents<game::MissionTask>())
      tasks_.push_back(task);
    for (auto* helicopter : object.getComponents<game::Helicopter>())
      helicopters_.push_back(helicopter);
  });
}

Soldier::Target Soldier::chooseTarget() const {
  Target best;
  float bestDistance = std::numeric_limits<float>::max();
  Vec3 here = soldier_->transform().position();
  auto consider = [&](GameObject& object, bool shoot) {
    float d = distance(here, object.transform().position());
    if (d < bestDistance) bestDistance = d, best = {&object, shoot};
  };
  for (const auto& enemy : enemies_)
    if (shown(enemy) && !enemy->dead) consider(enemy->gameObject(), true);
  if (best.object) return best;
  for (const auto& task : tasks_)
    if (shown(task) && !task->done)
      consider(task->gameObject(), task->health > 0 && !task->completeOnReach);
  if (best.object) return best;
  for (const auto& helicopter : helicopters_)
    if (shown(helicopter) && !helicopter->playonce) consider(helicopter->gameObject(), false);
  return best;
}

void Soldier::step() {
  if (!soldier_) return;
  Input& input = engine_.input();
  if (triggerHeld_) input.setMouseButton(0, false), triggerHeld_ = false;
  input.setAxis("Mouse X", 0);
  input.setAxis("Mouse Y", 0);
  Target target = chooseTarget();
  if (!target.object) {
    release();
    doing_ = "waiting for the mission to end";
    return;
  }
  if (target.shoot) {
    float d = distance(soldier_->transform().position(), target.object->transform().position());
    if (d > kShootingDistance) {
      walkTo(*target.object, kShootingDistance);
    } else {
      input.setAxis("Vertical", 0);
      if (aimAt(*target.object)) fire();
    }
    doing_ = "fighting " + target.object->path();
  } else {
    walkTo(*target.object, 0);
    doing_ = "walking to " + target.object->path();
  }
}

void Soldier::turnTowards(Vec3 direction) {
  float yaw = signedYaw(flat(soldier_->transform().forward()), flat(direction));
  engine_.input().setAxis("Horizontal", clamp(yaw * kTurnGainPerDegree, -1, 1));
}

void Soldier::walkTo(const GameObject& target, float stopDistance) {
  Input& input = engine_.input();
  const Transform& self = soldier_->transform();
  Vec3 toTarget = flat(target.transform().position() - self.position());
  float dt = engine_.time().deltaTime();
  Vec3 moved = flat(self.position() - lastPosition_);
  lastPosition_ = self.position();
  if (sidestepLeft_ > 0) {
    sidestepLeft_ -= dt;
    turnTowards(cross(Vec3::up(), toTarget));
    input.setAxis("Vertical", 1);
    return;
  }
  turnTowards(toTarget);
  float yaw = std::abs(signedYaw(flat(self.forward()), toTarget));
  bool walking = toTarget.length() > stopDistance && yaw < kWalkWithinDegrees;
  input.setAxis("Vertical", walking ? 1.0f : 0.0f);
  stuckTime_ = walking && moved.length() < 0.01f ? stuckTime_ + dt : 0;
  if (stuckTime_ > kStuckSeconds) sidestepLeft_ = kSidestepSeconds, stuckTime_ = 0;
}

// Turns body and view with the mouse axes; true once the view points at it.
bool Soldier::aimAt(const GameObject& target) {
  Input& input = engine_.input();
  input.setAxis("Horizontal", 0);
  auto* weapon = soldier_->getComponentInChildren<game::PlayerWeapon>();
  if (!weapon) return false;
  const Transform& view = weapon->aim ? weapon->aim->transform() : weapon->transform();
  const auto* box = target.getComponent<BoxCollider>();
  Vec3 aimPoint = target.transform().transformPoint(box ? box->center : Vec3::zero());
  Vec3 wanted = aimPoint - view.position();
  float yaw = signedYaw(flat(view.forward()), flat(wanted));
  float pitchNow = std::asin(clamp(view.forward().normalized().y, -1, 1)) * kRadToDeg;
  float pitchWanted = std::atan2(wanted.y, flat(wanted).length()) * kRadToDeg;
  float pitch = pitchWanted - pitchNow;
  float turnSpeed = weapon->turnSpeed > 0 ? weapon->turnSpeed : 1;
  input.setAxis("Mouse X", clamp(yaw / turnSpeed, -10, 10));
  input.setAxis("Mouse Y", clamp(pitch / turnSpeed, -10, 10));
  return std::abs(yaw) < kAimToleranceDegrees && std::abs(pitch) < kAimToleranceDegrees * 2;
}

void Soldier::fire() {
  engine_.input().setMouseButton(0, true);
  triggerHeld_ = true;
}

void Soldier::release() {
  Input& input = engine_.input();
  for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
    input.setAxis(axis, 0);
  input.setMouseButton(0, false);
  triggerHeld_ = false;
}

std::string Soldier::activity() const {
  return doing_;
}

}  // namespace hs::app::autoplay
