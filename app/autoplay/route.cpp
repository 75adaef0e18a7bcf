/*
 * Reads the children of a route object into points with actions and does the geometry for driving
 * the legs between them. Distances, progress and look-ahead are measured with heights dropped, and
 * pursuitSteer turns a point on the ground into a steering input. No state is kept between calls.
 */
#include "app/autoplay/route.h"

#include <array>
#include <cmath>
#include <utility>

namespace hs::app::autoplay {

namespace {

constexpr std::array<std::pair<std::string_view, RouteAction>, 3> kActionWords = {{
    {"reverse", RouteAction::Reverse},
    {"stop", RouteAction::Stop},
    {"slow", RouteAction::Slow},
}};

}  // namespace

RouteAction actionOf(std::string_view pointName) {
  // A lone word is no action: "P3 stop" gives Stop, but "stop" without a space gives Pass. Case
  // matters.
  std::size_t space = pointName.find_last_of(' ');
  if (space == std::string_view::npos) return RouteAction::Pass;
  std::string_view word = pointName.substr(space + 1);
  for (auto [name, action] : kActionWords)
    if (word == name) return action;
  return RouteAction::Pass;
}

std::string_view actionName(RouteAction action) {
  for (auto [name, candidate] : kActionWords)
    if (candidate == action) return name;
  return "pass";
}

std::vector<RoutePoint> readRoute(const GameObject& routeObject) {
  std::vector<RoutePoint> points;
  for (const auto& child : routeObject.children())
    points.push_back({child->name(), child->transform().position(), actionOf(child->name())});
  return points;
}

Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}

float groundDistance(Vec3 a, Vec3 b) {
  return flat(a - b).length();
}

float legProgress(Vec3 from, Vec3 to, Vec3 position) {
  Vec3 leg = flat(to - from);
  float length2 = leg.sqrLength();
  if (length2 < 1e-6f) return 1;
  // Not clamped: 12 m along a 10 m leg gives 1.2, and a position behind the start gives a negative
  // share.
  return dot(flat(position - from), leg) / length2;
}

Vec3 lookAheadPoint(Vec3 from, Vec3 to, Vec3 position, float lookAhead) {
  Vec3 leg = flat(to - from);
  float length = leg.length();
  if (length < 1e-3f) return flat(to);
  Vec3 along = leg / length;
  float covered = dot(flat(position - from), along);
  return flat(from) + along * (covered + lookAhead);
}

float pursuitSteer(const Transform& pose, Vec3 rearAxle, float wheelBase, float maxSteerDegrees,
                   Vec3 target, bool reversing) {
  // The target takes the chassis's own height, so a height difference cannot leak into local x and
  // z when the chassis is tilted.
  Vec3 local = pose.inverseTransformPoint({target.x, pose.position().y, target.z}) - rearAxle;
  float reach2 = local.x * local.x + local.z * local.z;
  if (reach2 < 1e-4f || maxSteerDegrees <= 0) return 0;
  // Behind the direction of travel the arc would be over half a circle: turn fully.
  bool behind = reversing ? local.z > 0 : local.z < 0;
  if (behind) return local.x >= 0 ? 1.0f : -1.0f;
  // The same sign rule serves both directions: reversing with the wheels turned
  // right swings the leading rear axle to the right.
  float wheelAngle = std::atan(2 * wheelBase * local.x / reach2) * kRadToDeg;
  // With a wheel base of 3 and a target at x 2, z 6, the angle is atan(12 / 40), about 16.7
  // degrees; a limit of 30 makes that 0.56.
  return clamp(wheelAngle / maxSteerDegrees, -1, 1);
}

}  // namespace hs::app::autoplay
