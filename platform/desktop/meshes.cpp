#include "platform/desktop/meshes.h"

#include <cmath>

namespace hs::desktop {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 12;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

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
      Vec3 u = axes[(axis + 1) % 3] * 0.5f;
      Vec3 v = axes[(axis + 2) % 3] * 0.5f;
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
float aroundU(int segment) {
  return static_cast<float>(segment) / kRoundSegments;
}

std::vector<MeshVertex> cylinder() {
  std::vector<MeshVertex> out;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0}, up = Vec3::up();
  auto cap = [](Vec3 p, Vec3 n) { return MeshVertex{p, n, flatUv(p, n)}; };
  for (int i = 0; i < kRoundSegments; ++i) {
    Vec3 a = onCircle(kTwoPi * aroundU(i));
    Vec3 b = onCircle(kTwoPi * aroundU(i + 1));
    Vec3 ra = a * 0.5f, rb = b * 0.5f;
    float ua = aroundU(i), ub = aroundU(i + 1);
    addTriangle(out, {bottom + ra, a, {ua, 1}}, {top + ra, a, {ua, 0}}, {top + rb, b, {ub, 0}});
    addTriangle(out, {bottom + ra, a, {ua, 1}}, {top + rb, b, {ub, 0}}, {bottom + rb, b, {ub, 1}});
    addTriangle(out, cap(top, up), cap(top + rb, up), cap(top + ra, up));
    addTriangle(out, cap(bottom, -up), cap(bottom + ra, -up), cap(bottom + rb, -up));
  }
  return out;
}

// A point of the unit sphere; rings run from the top pole (0) to the bottom one.
MeshVertex onSphere(int ring, int segment) {
  float polar = std::numbers::pi_v<float> * ring / kSphereRings;
  float azimuth = kTwoPi * aroundU(segment);
  Vec3 direction{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                 std::sin(polar) * std::sin(azimuth)};
  return {direction * 0.5f, direction, {aroundU(segment), static_cast<float>(ring) / kSphereRings}};
}

std::vector<MeshVertex> sphere() {
  std::vector<MeshVertex> out;
  for (int ring = 0; ring < kSphereRings; ++ring)
    for (int segment = 0; segment < kRoundSegments; ++segment) {
      MeshVertex a = onSphere(ring, segment), b = onSphere(ring + 1, segment);
      MeshVertex c = onSphere(ring + 1, segment + 1), d = onSphere(ring, segment + 1);
      addTriangle(out, a, b, c);
      addTriangle(out, a, c, d);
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

std::vector<MeshVertex> buildMesh(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box:
      return box();
    case MeshShape::Cylinder:
      return cylinder();
    case MeshShape::Sphere:
      return sphere();
    case MeshShape::Plane:
      return plane();
  }
  return box();
}

}  // namespace hs::desktop
