// The mission's walkable area: a navigation mesh made at start from the
// scene's static colliders (ground, walls, buildings of the mission in play),
// used by the enemies and the hostage to walk around obstacles. It is built
// while the objective shows, ready by the first route asked for. The next
// mission's layout is built meanwhile too, so the mission played next (or
// again) finds its mesh ready.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/navigation.h"

namespace hs::game {

class MissionNavigation : public Component {
 public:
  static inline Ref<MissionNavigation> instance;

  void awake() override;
  // Built at start: the mission set-up has switched the mission's content on by then.
  void start() override;

  // Route corners from `from` to `to` (see NavMesh::findPath).
  std::vector<Vec3> path(Vec3 from, Vec3 to) const;
  // Waits for the mesh while its build is still running.
  bool built() const { return mesh() != nullptr; }

  static void reflect(TypeBuilder<MissionNavigation>& t);

 private:
  void prepareNextLayout();

  const NavMesh* mesh() const { return mesh_.valid() ? mesh_.get().get() : nullptr; }

  PendingNavMesh mesh_;
};

// `v` on the ground plane (its height dropped): walkers move and measure there.
inline Vec3 onGround(Vec3 v) {
  return {v.x, 0, v.z};
}

// A route through the scene's MissionNavigation; without one (or off its
// mesh), the straight line to `to`.
std::vector<Vec3> routeBetween(Vec3 from, Vec3 to);

// Walks an object towards a goal that may move, on the ground plane, along a
// route asked for anew every second.
class RouteWalker {
 public:
  // Moves `walker` up to `speed` × `dt` metres along the route to `goal`.
  void walk(Transform& walker, Vec3 goal, float speed, float dt);
  void stop() { route_.clear(); }

 private:
  std::vector<Vec3> route_;
  float rerouteIn_ = 0;
};

}  // namespace hs::game
