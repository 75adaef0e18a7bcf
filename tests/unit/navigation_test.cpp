/*
 * Checks path finding over navigation meshes built from box colliders in a headless engine. The
 * tests place boxes, turn them into geometry with staticColliderGeometry, and build a NavMesh from
 * it either directly or through the shared lookup. Paths are then judged by their corner count,
 * their last corner and whether they cut through a wall. A path leaves out its start point, so a
 * straight walk is a single corner and crossesAt has to be given the start separately.
 */
#include "platform/navigation.h"

#include <algorithm>

#include "platform/engine/physics.h"
#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class NavigationTest : public testing::PlatformTest {
 protected:
  GameObject& box(const char* name, Vec3 position, Vec3 size) {
    GameObject& object = engine().createObject(name);
    object.transform().setPosition(position);
    object.addComponent<BoxCollider>().size = size;
    return object;
  }
  // A 40 m square of ground with its top at y = 0.
  void ground() { box("Ground", {0, -0.1f, 0}, {40, 0.2f, 40}); }

  // Whether a path between two points crosses the band |x| < halfWidth at z.
  static bool crossesAt(const std::vector<Vec3>& path, Vec3 from, float z, float halfWidth) {
    Vec3 previous = from;
    for (Vec3 corner : path) {
      // The product is negative when the leg's ends lie on opposite sides of z, and zero when one
      // touches it. Legs that run parallel to the band are skipped, as they would divide by zero
      // below. A leg from z = -6 to z = 6 against z = 0 gives -36, then t = 0.5.
      if ((previous.z - z) * (corner.z - z) <= 0 && previous.z != corner.z) {
        float t = (z - previous.z) / (corner.z - previous.z);
        float x = previous.x + (corner.x - previous.x) * t;
        if (std::abs(x) < halfWidth) return true;
      }
      previous = corner;
    }
    return false;
  }
};

TEST_F(NavigationTest, OpenGroundIsOneStraightLeg) {
  ground();
  auto mesh = NavMesh::build(staticColliderGeometry(engine()));
  ASSERT_NE(mesh, nullptr);
  auto path = mesh->findPath({-10, 0, -10}, {10, 0, 10});
  ASSERT_EQ(path.size(), 1u);
  EXPECT_NEAR(path.back().x, 10, 0.5);
  EXPECT_NEAR(path.back().z, 10, 0.5);
}

TEST_F(NavigationTest, PathGoesAroundAWallNotThroughIt) {
  ground();
  // The wall covers x from -8 to 8, which is the half width given to crossesAt. The ground reaches
  // 20 m to either side, so there is room to walk around.
  box("Wall", {0, 1.5f, 0}, {16, 3, 1});
  auto mesh = NavMesh::build(staticColliderGeometry(engine()));
  ASSERT_NE(mesh, nullptr);
  Vec3 from{0, 0, -6}, to{0, 0, 6};
  auto path = mesh->findPath(from, to);
  ASSERT_GE(path.size(), 2u);
  EXPECT_FALSE(crossesAt(path, from, 0, 8));
  EXPECT_NEAR(path.back().z, 6, 0.5);
}

TEST_F(NavigationTest, BodiesAndTriggersAreNoObstacles) {
  ground();
  // Both boxes lie right across the straight line from z = -6 to z = 6, so a single leg shows that
  // neither was cut out of the mesh.
  box("Walker", {0, 1, 0}, {16, 2, 1}).addComponent<Rigidbody>().isKinematic = true;
  box("Pickup", {0, 1, 3}, {16, 2, 1}).getComponent<BoxCollider>()->isTrigger = true;
  auto mesh = NavMesh::build(staticColliderGeometry(engine()));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->findPath({0, 0, -6}, {0, 0, 6}).size(), 1u);
}

TEST_F(NavigationTest, UnreachableGoalEndsNearestToItAndOffMeshStartHasNoPath) {
  ground();
  // A closed pen in the middle of the ground.
  box("North", {0, 1.5f, 4}, {9, 3, 1});
  box("South", {0, 1.5f, -4}, {9, 3, 1});
  box("East", {4, 1.5f, 0}, {1, 3, 9});
  box("West", {-4, 1.5f, 0}, {1, 3, 9});
  auto mesh = NavMesh::build(staticColliderGeometry(engine()));
  ASSERT_NE(mesh, nullptr);
  auto path = mesh->findPath({-15, 0, 0}, {0, 0, 0});
  ASSERT_FALSE(path.empty());
  // The west wall's outer face is at x = -4.5, so the path has to stop outside the pen.
  EXPECT_LT(path.back().x, -4);
  EXPECT_TRUE(mesh->findPath({100, 0, 100}, {0, 0, -10}).empty());
  EXPECT_FALSE(mesh->onMesh({100, 0, 100}));
}

TEST_F(NavigationTest, SharedMeshIsBuiltOncePerLayout) {
  ground();
  GameObject& wall = box("Wall", {0, 1.5f, 0}, {16, 3, 1});
  auto first = NavMesh::shared(staticColliderGeometry(engine())).get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NavMesh::shared(staticColliderGeometry(engine())).get(), first);
  wall.transform().setPosition({0, 1.5f, 2});
  auto moved = NavMesh::shared(staticColliderGeometry(engine())).get();
  ASSERT_NE(moved, first);
  EXPECT_FALSE(crossesAt(moved->findPath({0, 0, -6}, {0, 0, 6}), {0, 0, -6}, 2, 8));
}

TEST_F(NavigationTest, LayoutNotYetSwitchedOnGivesTheGeometryItWillHave) {
  ground();
  GameObject& layout = engine().createObject("Layout");
  layout.setActive(false);
  box("Wall", {0, 1.5f, 0}, {16, 3, 1}).setParent(&layout);
  GameObject& walker = box("Walker", {0, 1, 5}, {1, 2, 1});
  walker.addComponent<Rigidbody>().isKinematic = true;
  walker.setParent(&layout);
  // Judges activity as if the layout were already on: an object counts when it and its ancestors,
  // the layout itself left aside, are switched on.
  NavGeometry ahead = staticColliderGeometry(engine(), [&](const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
      if (at != &layout && !at->activeSelf()) return false;
    return true;
  });
  layout.setActive(true);
  EXPECT_EQ(ahead, staticColliderGeometry(engine()));
  // Two boxes of eight corners each, the ground and the wall. The walker has a Rigidbody and adds
  // none.
  EXPECT_EQ(ahead.vertices.size(), 16u);
}

TEST_F(NavigationTest, NothingWalkableBuildsNoMesh) {
  EXPECT_EQ(NavMesh::build(staticColliderGeometry(engine())), nullptr);
  // The pole's top is only 0.2 m wide. Like the empty scene, it yields a null mesh, so a caller
  // must test the pointer.
  box("Pole", {0, 5, 0}, {0.2f, 10, 0.2f});
  EXPECT_EQ(NavMesh::build(staticColliderGeometry(engine())), nullptr);
}

}  // namespace
}  // namespace hs
