#include "platform/desktop/meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hs::desktop {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// How finely round shapes are cut at each level of detail.
struct Roundness {
  int segments;  // around the y axis
  int rings;     // of a sphere, pole to pole
};
constexpr std::array<Roundness, 3> kRoundness{{{40, 16}, {16, 8}, {8, 4}}};

void addTriangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// A face looking up or down, mapped in x-z: from above z runs away from the
// viewer, from below towards them, so neither side shows the picture mirrored.
Vec2 flatUv(Vec3 position, Vec3 normal) {
  return {position.x + 0.5f, 0.5f - position.z * normal.y};
}

// A face of the box: the picture spans it whole. Sides keep the picture's top
// up and run left to right as seen from outside; top and bottom map x-z.
Vec2 boxFaceUv(Vec3 position, Vec3 normal) {
  if (normal.y != 0) return flatUv(position, normal);
  float across = normal.x != 0 ? position.z * normal.x : -position.x * normal.z;
  return {across + 0.5f, 0.5f - position.y};
}

// A flat quad from four corners in order around its edge.
void addQuad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal,
             Vec2 (*uvOf)(Vec3, Vec3)) {
  auto vertex = [&](Vec3 p) { return MeshVertex{p, normal, uvOf(p, normal)}; };
  addTriangle(out, vertex(a), vertex(b), vertex(c));
  addTriangle(out, vertex(a), vertex(c), vertex(d));
}

std::vector<MeshVertex> box() {
  std::vector<MeshVertex> out;
  const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n = axes[axis] * side;
      // u × v points along n: counter-clockwise seen from outside.
      Vec3 u = axes[(axis + 1) % 3] * 0.5f;
      Vec3 v = axes[(axis + 2) % 3] * (0.5f * side);
      Vec3 centre = n * 0.5f;
      addQuad(out, centre - u - v, centre + u - v, centre + u + v, centre - u + v, n, boxFaceUv);
    }
  return out;
}

Vec3 onCircle(float angle) {
  return {std::cos(angle), 0, std::sin(angle)};
}

// Segment i of a round shape starts at this fraction of the picture's width;
// the last segment ends at 1, so the wrap has no seam running backwards.
float aroundU(int segment, int segments) {
  return static_cast<float>(segment) / static_cast<float>(segments);
}

std::vector<MeshVertex> cylinder(int segments) {
  std::vector<MeshVertex> out;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0}, up = Vec3::up();
  auto cap = [](Vec3 p, Vec3 n) { return MeshVertex{p, n, flatUv(p, n)}; };
  for (int i = 0; i < segments; ++i) {
    float ua = aroundU(i, segments), ub = aroundU(i + 1, segments);
    Vec3 a = onCircle(kTwoPi * ua);
    Vec3 b = onCircle(kTwoPi * ub);
    Vec3 ra = a * 0.5f, rb = b * 0.5f;
    addTriangle(out, {bottom + ra, a, {ua, 1}}, {top + ra, a, {ua, 0}}, {top + rb, b, {ub, 0}});
    addTriangle(out, {bottom + ra, a, {ua, 1}}, {top + rb, b, {ub, 0}}, {bottom + rb, b, {ub, 1}});
    addTriangle(out, cap(top, up), cap(top + rb, up), cap(top + ra, up));
    addTriangle(out, cap(bottom, -up), cap(bottom + ra, -up), cap(bottom + rb, -up));
  }
  return out;
}

// A point of the unit sphere; rings run from the top pole (0) to the bottom one.
MeshVertex onSphere(int ring, int segment, Roundness cut) {
  float polar =
      std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(cut.rings);
  float around = aroundU(segment, cut.segments);
  float azimuth = kTwoPi * around;
  Vec3 direction{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                 std::sin(polar) * std::sin(azimuth)};
  return {direction * 0.5f,
          direction,
          {around, static_cast<float>(ring) / static_cast<float>(cut.rings)}};
}

std::vector<MeshVertex> sphere(Roundness cut) {
  std::vector<MeshVertex> out;
  for (int ring = 0; ring < cut.rings; ++ring)
    for (int segment = 0; segment < cut.segments; ++segment) {
      MeshVertex a = onSphere(ring, segment, cut), b = onSphere(ring + 1, segment, cut);
      MeshVertex c = onSphere(ring + 1, segment + 1, cut), d = onSphere(ring, segment + 1, cut);
      addTriangle(out, a, c, b);
      addTriangle(out, a, d, c);
    }
  return out;
}

std::vector<MeshVertex> plane() {
  std::vector<MeshVertex> out;
  addQuad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, Vec3::up(),
          flatUv);
  return out;
}

}  // namespace

std::vector<MeshVertex> buildMesh(MeshShape shape, int detailLevel) {
  Roundness cut = kRoundness[static_cast<std::size_t>(
      std::clamp(detailLevel, 0, static_cast<int>(kRoundness.size()) - 1))];
  switch (shape) {
    case MeshShape::Box:
      return box();
    case MeshShape::Cylinder:
      return cylinder(cut.segments);
    case MeshShape::Sphere:
      return sphere(cut);
    case MeshShape::Plane:
      return plane();
  }
  return box();
}

}  // namespace hs::desktop
