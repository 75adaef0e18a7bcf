/*
 * Fills a path from its object's children when no waypoints were listed, and moves followers along
 * paths frame by frame. A follower keeps only its speed, a target index and a finished flag
 * between frames; update() looks the waypoint up through the path each time.
 */
#include "platform/waypoints.h"

namespace hs {

void WaypointPath::reflect(TypeBuilder<WaypointPath>& t) {
  t.field("waypoints", &WaypointPath::waypoints).field("loop", &WaypointPath::loop);
}

void WaypointPath::awake() {
  if (!waypoints.empty()) return;
  for (const auto& child : gameObject().children())
    waypoints.emplace_back(child.get());
}

const GameObject* WaypointPath::waypoint(std::size_t index) const {
  return index < waypoints.size() ? waypoints[index].get() : nullptr;
}

void PathFollower::reflect(TypeBuilder<PathFollower>& t) {
  t.field("path", &PathFollower::path)
      .field("speed", &PathFollower::speed_)
      .field("faceDirection", &PathFollower::faceDirection)
      .op("changeSpeed", &PathFollower::changeSpeed);
}

void PathFollower::changeSpeed(float speed) {
  speed_ = speed;
}

void PathFollower::update() {
  if (!path || path->count() == 0 || finished_ || speed_ <= 0) return;
  float step = speed_ * engine().time().deltaTime();
  Transform& own = transform();
  // A fast step passes several waypoints; one lap at most per frame.
  for (std::size_t passed = 0; step > 0 && passed <= path->count(); ++passed) {
    const GameObject* target = path->waypoint(target_);
    if (!target) {
      target_ = (target_ + 1) % path->count();
      continue;
    }
    Vec3 here = own.position();
    Vec3 goal = target->transform().position();
    float distanceLeft = distance(here, goal);
    // Within 1e-4 of the goal the difference is too short to give a direction, so the old rotation
    // stays.
    if (faceDirection && distanceLeft > 1e-4f) own.setRotation(Quat::lookRotation(goal - here));
    if (distanceLeft > step) {
      own.setPosition(moveTowards(here, goal, step));
      return;
    }
    own.setPosition(goal);
    // The distance left over goes to the next leg: a step of 3 with 1 to go leaves 2.
    step -= distanceLeft;
    if (target_ + 1 < path->count()) {
      ++target_;
    } else if (path->loop) {
      target_ = 0;
    } else {
      finished_ = true;
      return;
    }
  }
}

}  // namespace hs
