// View volumes: culling what a view cannot see, and fitting the sun's shadow
// map to the part of the world the camera sees. Pure maths, no OpenGL.
#pragma once

#include <array>

#include "platform/desktop/layout.h"

namespace hs::desktop {

// The six planes of a view's clip volume, facing inwards.
class Frustum {
 public:
  // Without a view: overlaps everything.
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);
  // False only when the whole sphere lies outside.
  bool overlapsSphere(Vec3 centre, float radius) const;
  // False only when the sphere lies outside all along its way to centre + sweep
  // (a caster whose shadow, thrown along the sweep, cannot reach the view).
  bool overlapsSweptSphere(Vec3 centre, float radius, Vec3 sweep) const;

 private:
  struct Plane {
    Vec3 normal;
    float offset = 0;
  };
  std::array<Plane, 6> planes_;
};

// The eight corners of the camera's view between two distances along its
// forward axis: near ones first, each ring as left-bottom, right-bottom,
// right-top, left-top.
std::array<Vec3, 8> viewSliceCorners(Vec3 eye, Quat rotation, float fieldOfView, float aspect,
                                     float nearDistance, float farDistance);

struct ShadowView {
  // World to the shadow map's clip space ([-1, 1] in x, y and depth).
  Mat4 viewProjection;
  // World size of one shadow-map texel.
  float texelSize = 0;
};

// An orthographic view along the sunlight that holds every corner, plus
// whatever lies up to `casterReach` metres towards the sun from them (so a tall
// caster outside the view still throws its shadow in). Its size depends only
// on the slice, not on the camera's turn, and its centre moves in whole texels,
// so shadow edges stay still while the camera moves.
ShadowView fitShadowView(const std::array<Vec3, 8>& corners, Vec3 towardsSun, int mapSize,
                         float casterReach);

}  // namespace hs::desktop
