/*
 * Finds walking routes around the scene's static colliders and moves walkers along them. At start
 * the component requests the mesh of the present layout, then that of the next mission's.
 * RouteWalker gets its corners through routeBetween, which reaches the component by the shared
 * `instance` set in awake.
 */
#include "game/commando/mission_navigation.h"

#include <algorithm>

#include "game/commando/player_position_holdar.h"

namespace hs::game {

namespace {
constexpr float kRerouteSeconds = 1;
// A route corner counts as reached this close (metres, on the ground plane).
constexpr float kArriveDistance = 0.4f;

// Whether `object` would be active in hierarchy with `on` switched on and `off` switched off.
bool activeWith(const GameObject& object, const GameObject* on, const GameObject* off) {
  // Climbs from the object to its root. `on` passes whatever its own switch says, but a
  // switched-off ancestor above it still makes the answer false.
  for (const GameObject* at = &object; at; at = at->parent())
    if (at != on && (at == off || !at->activeSelf())) return false;
  return true;
}
}  // namespace

void MissionNavigation::reflect(TypeBuilder<MissionNavigation>& t) {
  t.staticField("instance", &MissionNavigation::instance);
}

void MissionNavigation::awake() {
  instance = this;
}

void MissionNavigation::start() {
  mesh_ = NavMesh::shared(staticColliderGeometry(engine()));
  prepareNextLayout();
}

void MissionNavigation::prepareNextLayout() {
  const auto* holder = engine().findObjectOfType<playerPositionHoldar>();
  if (!holder) return;
  const auto& blocks = holder->LevelScontent;
  auto live = std::find_if(blocks.begin(), blocks.end(),
                           [](const auto& block) { return block && block->activeInHierarchy(); });
  // With block 3 live, `on` becomes block 4 and `off` block 3. When the last block is live, or the
  // next entry is empty, there is nothing to prepare.
  if (live == blocks.end() || live + 1 == blocks.end() || !(live + 1)->get()) return;
  const GameObject* on = (live + 1)->get();
  const GameObject* off = live->get();
  NavMesh::shared(staticColliderGeometry(
      engine(), [&](const GameObject& object) { return activeWith(object, on, off); }));
}

std::vector<Vec3> MissionNavigation::path(Vec3 from, Vec3 to) const {
  const NavMesh* mesh = this->mesh();
  return mesh ? mesh->findPath(from, to) : std::vector<Vec3>{};
}

std::vector<Vec3> routeBetween(Vec3 from, Vec3 to) {
  // built() waits for a running build, so the straight line is not used merely because the mesh is
  // still being made.
  if (const auto* navigation = MissionNavigation::instance.get(); navigation && navigation->built())
    if (auto route = navigation->path(from, to); !route.empty()) return route;
  return {to};
}

void RouteWalker::walk(Transform& walker, Vec3 goal, float speed, float dt) {
  if ((rerouteIn_ -= dt) <= 0 || route_.empty()) {
    rerouteIn_ = kRerouteSeconds;
    route_ = routeBetween(walker.position(), goal);
  }
  // Dropping corners nearer than 0.4 m also keeps `length` above zero for the division below.
  while (!route_.empty() && onGround(route_.front() - walker.position()).length() < kArriveDistance)
    route_.erase(route_.begin());
  if (route_.empty()) return;
  Vec3 step = onGround(route_.front() - walker.position());
  float length = step.length();
  walker.translate(step / length * std::min(length, speed * dt), Space::World);
}

}  // namespace hs::game
