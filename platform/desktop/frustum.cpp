#include "platform/desktop/frustum.h"

#include <algorithm>
#include <cmath>

namespace hs::desktop {

namespace {
// The sphere's radius is rounded up to this step, so rounding noise in the
// corners never changes the map's size from one frame to the next.
constexpr float kRadiusStep = 0.25f;
}  // namespace

// Each plane is the last row of the matrix plus or minus one of the others
// (a point is inside when -w <= x, y, z <= w).
Frustum::Frustum(const Mat4& m) {
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      float sign = side == 0 ? 1.0f : -1.0f;
      Vec3 normal{m.at(3, 0) + sign * m.at(axis, 0), m.at(3, 1) + sign * m.at(axis, 1),
                  m.at(3, 2) + sign * m.at(axis, 2)};
      float offset = m.at(3, 3) + sign * m.at(axis, 3);
      float length = normal.length();
      planes_[static_cast<std::size_t>(axis * 2 + side)] = {normal / length, offset / length};
    }
}

bool Frustum::overlapsSphere(Vec3 centre, float radius) const {
  for (const Plane& plane : planes_)
    if (dot(plane.normal, centre) + plane.offset < -radius) return false;
  return true;
}

bool Frustum::overlapsSweptSphere(Vec3 centre, float radius, Vec3 sweep) const {
  for (const Plane& plane : planes_) {
    float start = dot(plane.normal, centre) + plane.offset;
    if (std::max(start, start + dot(plane.normal, sweep)) < -radius) return false;
  }
  return true;
}

std::array<Vec3, 8> viewSliceCorners(Vec3 eye, Quat rotation, float fieldOfView, float aspect,
                                     float nearDistance, float farDistance) {
  std::array<Vec3, 8> corners;
  const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
  const Vec3 right = rotation * Vec3::right(), up = rotation * Vec3::up();
  const Vec3 forward = rotation * Vec3::forward();
  const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int ring = 0; ring < 2; ++ring) {
    float distance = ring == 0 ? nearDistance : farDistance;
    float halfHeight = distance * tanHalf, halfWidth = halfHeight * aspect;
    for (int i = 0; i < 4; ++i)
      corners[static_cast<std::size_t>(ring * 4 + i)] = eye + forward * distance +
                                                        right * (signs[i][0] * halfWidth) +
                                                        up * (signs[i][1] * halfHeight);
  }
  return corners;
}

ShadowView fitShadowView(const std::array<Vec3, 8>& corners, Vec3 towardsSun, int mapSize,
                         float casterReach) {
  Vec3 centre;
  for (Vec3 corner : corners)
    centre += corner;
  centre = centre / 8.0f;
  float radius = 0;
  for (Vec3 corner : corners)
    radius = std::max(radius, distance(corner, centre));
  radius = std::ceil(radius / kRadiusStep) * kRadiusStep;

  // Light space: z runs along the sunlight, from the sun down to the ground.
  Mat4 light = viewMatrix(Vec3::zero(), Quat::lookRotation(-towardsSun.normalized()));
  Vec3 middle = light.transformPoint(centre);
  float texel = 2 * radius / static_cast<float>(mapSize);
  middle.x = std::round(middle.x / texel) * texel;
  middle.y = std::round(middle.y / texel) * texel;
  float nearZ = middle.z - radius - casterReach, farZ = middle.z + radius;

  Mat4 projection = Mat4::identity();
  projection.at(0, 0) = 1 / radius;
  projection.at(0, 3) = -middle.x / radius;
  projection.at(1, 1) = 1 / radius;
  projection.at(1, 3) = -middle.y / radius;
  projection.at(2, 2) = 2 / (farZ - nearZ);
  projection.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return {projection * light, texel};
}

}  // namespace hs::desktop
