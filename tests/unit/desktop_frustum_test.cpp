// View volumes of the desktop renderer: culling and the shadow map's fit
// (built only with the desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/frustum.h"

namespace hs::desktop {
namespace {

const Vec3 kTowardsSun = Vec3{0.5f, 0.64f, -0.58f}.normalized();
constexpr int kMapSize = 1024;

struct Eye {
  Vec3 position;
  Quat rotation;
};

const Eye kEyes[] = {
    {{0, 6, -14}, Quat::euler(18, 0, 0)},
    {{40, 2, 12}, Quat::euler(5, 130, 0)},
    {{-3, 30, 8}, Quat::euler(80, -45, 0)},
};

bool insideClip(const Mat4& m, Vec3 p) {
  Vec3 c = m.transformPoint(p);
  return std::abs(c.x) <= 1.0001f && std::abs(c.y) <= 1.0001f && std::abs(c.z) <= 1.0001f;
}

TEST(DesktopFrustum, KeepsSpheresInsideOrAcrossItsPlanesAndDropsThoseOutside) {
  Frustum view(perspective(60, 16.0f / 9, 0.3f, 100) * viewMatrix(Vec3::zero(), Quat::identity()));
  EXPECT_TRUE(view.overlapsSphere({0, 0, 50}, 1));
  EXPECT_TRUE(view.overlapsSphere({0, 0, 101}, 2));    // across the far plane
  EXPECT_TRUE(view.overlapsSphere({0, 0, -0.5f}, 1));  // across the near plane
  EXPECT_FALSE(view.overlapsSphere({0, 0, -5}, 1));    // behind the camera
  EXPECT_FALSE(view.overlapsSphere({0, 0, 120}, 5));   // beyond the far plane
  EXPECT_FALSE(view.overlapsSphere({60, 0, 20}, 2));   // off to the right
  EXPECT_FALSE(view.overlapsSphere({0, -40, 20}, 2));  // below
}

// A caster counts when its shadow, thrown along the sweep, can land in the view.
TEST(DesktopFrustum, ASweptSphereOverlapsWhenAnyPointOfItsWayDoes) {
  Frustum view(perspective(60, 16.0f / 9, 0.3f, 60) * viewMatrix(Vec3::zero(), Quat::identity()));
  const Vec3 down{0, -40, 0};
  EXPECT_TRUE(view.overlapsSweptSphere({0, 0, 30}, 1, down));          // inside from the start
  EXPECT_TRUE(view.overlapsSweptSphere({0, 30, 30}, 1, down));         // above, its shadow falls in
  EXPECT_FALSE(view.overlapsSweptSphere({0, 30, 30}, 1, {0, 10, 0}));  // thrown further away
  EXPECT_FALSE(view.overlapsSweptSphere({0, 30, -10}, 1, down));  // behind the camera all along
  EXPECT_FALSE(view.overlapsSweptSphere({80, 30, 30}, 1, down));  // off to the right all along
  EXPECT_TRUE(view.overlapsSweptSphere({80, 30, 30}, 1, {-80, -40, 0}));  // thrown across the view
}

TEST(DesktopFrustum, TheShadowViewHoldsTheSliceAndTheCastersTowardsTheSun) {
  for (const Eye& eye : kEyes) {
    auto corners = viewSliceCorners(eye.position, eye.rotation, 60, 16.0f / 9, 0.3f, 80);
    ShadowView shadow = fitShadowView(corners, kTowardsSun, kMapSize, 40);
    for (Vec3 corner : corners) {
      EXPECT_TRUE(insideClip(shadow.viewProjection, corner));
      EXPECT_TRUE(insideClip(shadow.viewProjection, corner + kTowardsSun * 39));
    }
    // Nearer the sun means nearer in the map's depth.
    Vec3 ground = shadow.viewProjection.transformPoint(corners[4]);
    Vec3 above = shadow.viewProjection.transformPoint(corners[4] + kTowardsSun * 10);
    EXPECT_LT(above.z, ground.z);
  }
}

// The map's texel grid stays fixed in the world while the camera moves and
// turns, and its size does not change, so shadow edges do not crawl.
TEST(DesktopFrustum, TheShadowViewMovesInWholeTexelsAndKeepsItsSize) {
  auto fit = [](Vec3 eye, float yaw) {
    return fitShadowView(viewSliceCorners(eye, Quat::euler(15, yaw, 0), 60, 16.0f / 9, 0.3f, 60),
                         kTowardsSun, kMapSize, 40);
  };
  ShadowView first = fit({0, 5, 0}, 0);
  for (float step = 0; step < 3; step += 0.37f) {
    ShadowView moved = fit({step, 5, step * 0.5f}, step * 20);
    EXPECT_FLOAT_EQ(moved.texelSize, first.texelSize);
    // The world origin lands on the same place within a texel every time.
    float texels = moved.viewProjection.transformPoint(Vec3::zero()).x * kMapSize / 2;
    float firstTexels = first.viewProjection.transformPoint(Vec3::zero()).x * kMapSize / 2;
    float drift = std::abs((texels - firstTexels) - std::round(texels - firstTexels));
    EXPECT_LT(drift, 0.01f) << step;
  }
}

}  // namespace
}  // namespace hs::desktop

#endif
