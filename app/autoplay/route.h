// A driving level's route as the bot reads it, and the geometry of following
// it: where to look ahead on a leg and how far to turn the wheels for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace hs::app::autoplay {

// What a route point's name asks of the driver (docs/autoplay.md).
enum class RouteAction { Pass, Reverse, Stop, Slow };

struct RoutePoint {
  std::string name;
  Vec3 position;
  RouteAction action = RouteAction::Pass;
};

// The action named by the last word of a point's name; Pass for any other word.
RouteAction actionOf(std::string_view pointName);
std::string_view actionName(RouteAction action);

// The points of a route path in driving order (world positions).
std::vector<RoutePoint> readRoute(const GameObject& routeObject);

// The point `lookAhead` metres beyond the projection of `position` on the line
// of the leg from `from` to `to` (past `to` the line goes on, so the vehicle
// arrives straight); on the ground plane.
Vec3 lookAheadPoint(Vec3 from, Vec3 to, Vec3 position, float lookAhead);

// Share of the leg from `from` to `to` that `position` has covered (its
// projection), 0 at `from`, 1 at `to`; 1 for a leg of no length.
float legProgress(Vec3 from, Vec3 to, Vec3 position);

// Steering input (-1 left … 1 right) that brings the rear axle of a vehicle
// onto `target` along a circular arc (pure pursuit). `pose` is the chassis,
// `rearAxle` its rear axle in chassis space, `wheelBase` from the rear axle to
// the steered one. Reversing, the arc is driven backwards.
float pursuitSteer(const Transform& pose, Vec3 rearAxle, float wheelBase, float maxSteerDegrees,
                   Vec3 target, bool reversing);

// On the ground plane: the vector with y dropped, the distance between points.
Vec3 flat(Vec3 v);
float groundDistance(Vec3 a, Vec3 b);

}  // namespace hs::app::autoplay
