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

// A flat quad from four corners in order around its edge.
void addQuad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  addTriangle(out, {a, normal}, {b, normal}, {c, normal});
  addTriangle(out, {a, normal}, {c, normal}, {d, normal});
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
      addQuad(out, centre - u - v, centre + u - v, centre + u + v, centre - u + v, n);
    }
  return out;
}

Vec3 onCircle(float angle) {
  return {std::cos(angle), 0, std::sin(angle)};
}

std::vector<MeshVertex> cylinder() {
  std::vector<MeshVertex> out;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  for (int i = 0; i < kRoundSegments; ++i) {
    Vec3 a = onCircle(kTwoPi * i / kRoundSegments);
    Vec3 b = onCircle(kTwoPi * (i + 1) / kRoundSegments);
    Vec3 ra = a * 0.5f, rb = b * 0.5f;
    addTriangle(out, {bottom + ra, a}, {top + ra, a}, {top + rb, b});
    addTriangle(out, {bottom + ra, a}, {top + rb, b}, {bottom + rb, b});
    addTriangle(out, {top, Vec3::up()}, {top + rb, Vec3::up()}, {top + ra, Vec3::up()});
    addTriangle(out, {bottom, -Vec3::up()}, {bottom + ra, -Vec3::up()}, {bottom + rb, -Vec3::up()});
  }
  return out;
}

Vec3 onSphere(int ring, int segment) {
  float polar = std::numbers::pi_v<float> * ring / kSphereRings;
  float azimuth = kTwoPi * segment / kRoundSegments;
  return {std::sin(polar) * std::cos(azimuth), std::cos(polar),
          std::sin(polar) * std::sin(azimuth)};
}

std::vector<MeshVertex> sphere() {
  std::vector<MeshVertex> out;
  for (int ring = 0; ring < kSphereRings; ++ring)
    for (int segment = 0; segment < kRoundSegments; ++segment) {
      Vec3 a = onSphere(ring, segment), b = onSphere(ring + 1, segment);
      Vec3 c = onSphere(ring + 1, segment + 1), d = onSphere(ring, segment + 1);
      addTriangle(out, {a * 0.5f, a}, {b * 0.5f, b}, {c * 0.5f, c});
      addTriangle(out, {a * 0.5f, a}, {c * 0.5f, c}, {d * 0.5f, d});
    }
  return out;
}

std::vector<MeshVertex> plane() {
  std::vector<MeshVertex> out;
  addQuad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, Vec3::up());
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
