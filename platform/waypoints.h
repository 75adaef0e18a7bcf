// Waypoint path following: a looping path of waypoint objects and a follower
// that moves its object along it at a speed.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace hs {

// The waypoints, in order; when the list is empty the path's children are used.
class WaypointPath : public Component {
 public:
  std::vector<Ref<GameObject>> waypoints;
  bool loop = true;

  static void reflect(TypeBuilder<WaypointPath>& t);

  void awake() override;
  std::size_t count() const { return waypoints.size(); }
  // Waypoint `index`; nullptr when out of range or destroyed.
  const GameObject* waypoint(std::size_t index) const;
};

// Moves its object towards the current waypoint at `speed` units per second of
// game time, turning to face the way it goes; at the last waypoint a looping
// path starts again at the first, an open one stops.
class PathFollower : public Component {
 public:
  Ref<WaypointPath> path;
  bool faceDirection = true;

  static void reflect(TypeBuilder<PathFollower>& t);

  void update() override;

  float speed() const { return speed_; }
  // Sets the current speed; the follower keeps its place on the path, 0 halts it.
  void changeSpeed(float speed);
  // Index of the waypoint it is heading for.
  std::size_t targetIndex() const { return target_; }
  bool finished() const { return finished_; }

 private:
  float speed_ = 5;
  std::size_t target_ = 0;
  bool finished_ = false;
};

}  // namespace hs
