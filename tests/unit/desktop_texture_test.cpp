// Texture coordinates of the desktop's unit meshes (built only with the desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/desktop/meshes.h"

namespace hs::desktop {
namespace {

constexpr float kEps = 1e-4f;
// Tests that loop over this list cover a new shape once it is added here.
constexpr MeshShape kShapes[] = {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere,
                                 MeshShape::Plane};

TEST(DesktopTexture, EveryVertexMapsInsideThePicture) {
  for (MeshShape shape : kShapes)
    for (const MeshVertex& v : buildMesh(shape)) {
      EXPECT_GE(v.uv.x, -kEps) << static_cast<int>(shape);
      EXPECT_LE(v.uv.x, 1 + kEps) << static_cast<int>(shape);
      EXPECT_GE(v.uv.y, -kEps) << static_cast<int>(shape);
      EXPECT_LE(v.uv.y, 1 + kEps) << static_cast<int>(shape);
    }
}

// Seen from outside (along -normal), u runs right and v down on every triangle:
// a mirrored face or a wrap seam running backwards flips the picture's orientation.
TEST(DesktopTexture, NoTriangleShowsThePictureMirroredOrAcrossASeam) {
  for (MeshShape shape : kShapes) {
    std::vector<MeshVertex> mesh = buildMesh(shape);
    // The mesh is a plain triangle list without indices, three vertices in a row. Writing the
    // bound as i + 2 avoids an unsigned subtraction that would wrap on an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
      const MeshVertex &a = mesh[i], &b = mesh[i + 1], &c = mesh[i + 2];
      float facing = dot(cross(b.position - a.position, c.position - a.position), a.normal);
      if (std::abs(facing) < 1e-6f) continue;  // the sphere's poles meet in a point
      Vec2 du = b.uv - a.uv, dv = c.uv - a.uv;
      // Twice the signed area of the triangle in the picture. Swapping two corners flips the sign
      // of both this and facing, so their product does not depend on the winding, just on whether
      // the picture is mirrored.
      float pictureArea = du.x * dv.y - dv.x * du.y;
      EXPECT_GT(facing * pictureArea, 0)
          << "shape " << static_cast<int>(shape) << " triangle " << i / 3;
    }
  }
}

// The renderer culls back faces: a triangle wound the other way would vanish.
TEST(DesktopMeshes, EveryShapeAtEveryDetailWindsCounterClockwiseSeenFromOutside) {
  for (MeshShape shape : kShapes)
    for (int level = 0; level < 3; ++level) {
      std::vector<MeshVertex> mesh = buildMesh(shape, level);
      for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const MeshVertex &a = mesh[i], &b = mesh[i + 1], &c = mesh[i + 2];
        // The length is twice the triangle's area and the direction comes from the winding, so a
        // corner order that is reversed points it inwards.
        Vec3 face = cross(b.position - a.position, c.position - a.position);
        if (face.sqrLength() < 1e-12f) continue;  // the sphere's poles meet in a point
        // Corners of a round shape have different normals; their sum stands for the outward
        // direction of the whole triangle.
        EXPECT_GT(dot(face, a.normal + b.normal + c.normal), 0)
            << "shape " << static_cast<int>(shape) << " level " << level << " triangle " << i / 3;
      }
    }
}

// Three vertices make a triangle, so comparing sizes compares triangle counts. A box is already
// flat and keeps its count at the coarser level.
TEST(DesktopMeshes, CoarserLevelsCutRoundShapesIntoFewerTriangles) {
  for (MeshShape shape : {MeshShape::Cylinder, MeshShape::Sphere}) {
    std::size_t full = buildMesh(shape, 0).size(), coarse = buildMesh(shape, 1).size();
    EXPECT_LT(coarse, full);
    EXPECT_LT(buildMesh(shape, 2).size(), coarse);
  }
  EXPECT_EQ(buildMesh(MeshShape::Box, 2).size(), buildMesh(MeshShape::Box, 0).size());
}

TEST(DesktopTexture, EachBoxFaceShowsTheWholePictureUprightOnTheSides) {
  // Vertices are grouped by exact normal, so a face's corners must carry identical values; a
  // slight difference would make a seventh group and fail the count below.
  std::map<std::tuple<float, float, float>, std::vector<MeshVertex>> faces;
  for (const MeshVertex& v : buildMesh(MeshShape::Box))
    faces[{v.normal.x, v.normal.y, v.normal.z}].push_back(v);
  ASSERT_EQ(faces.size(), 6u);
  for (const auto& [normal, vertices] : faces) {
    auto [uMin, uMax] = std::minmax_element(vertices.begin(), vertices.end(),
                                            [](auto& l, auto& r) { return l.uv.x < r.uv.x; });
    auto [vMin, vMax] = std::minmax_element(vertices.begin(), vertices.end(),
                                            [](auto& l, auto& r) { return l.uv.y < r.uv.y; });
    EXPECT_NEAR(uMin->uv.x, 0, kEps);
    EXPECT_NEAR(uMax->uv.x, 1, kEps);
    EXPECT_NEAR(vMin->uv.y, 0, kEps);
    EXPECT_NEAR(vMax->uv.y, 1, kEps);
    // The top and bottom faces have no upright direction, so for them the range checks suffice.
    if (std::get<1>(normal) != 0) continue;
    // The unit box runs from -0.5 to 0.5 in y, so its top gives v = 0 and its bottom v = 1.
    for (const MeshVertex& v : vertices)
      EXPECT_NEAR(v.uv.y, 0.5f - v.position.y, kEps) << "the picture's top is at the face's top";
  }
}

TEST(DesktopTexture, RoundShapesWrapThePictureOnceWithItsTopUp) {
  for (MeshShape shape : {MeshShape::Sphere, MeshShape::Cylinder}) {
    // The limits start the wrong way round so that the first vertex off a cap can set both.
    float uMin = 1, uMax = 0;
    for (const MeshVertex& v : buildMesh(shape)) {
      // Caps have their own mapping and would blur the wrap's range. The shape test matters,
      // because vertices at a sphere's poles may also have upright normals.
      bool cap = shape == MeshShape::Cylinder && std::abs(v.normal.y) > 1 - kEps;
      if (cap) continue;
      uMin = std::min(uMin, v.uv.x);
      uMax = std::max(uMax, v.uv.x);
      if (v.position.y > 0.5f - kEps) {
        EXPECT_NEAR(v.uv.y, 0, kEps);
      } else if (v.position.y < -0.5f + kEps) {
        EXPECT_NEAR(v.uv.y, 1, kEps);
      }
    }
    // Reaching both ends needs separate seam vertices with u = 0 and u = 1 at the same place;
    // shared ones would leave the last strip running backwards.
    EXPECT_NEAR(uMin, 0, kEps) << static_cast<int>(shape);
    EXPECT_NEAR(uMax, 1, kEps) << static_cast<int>(shape);
  }
}

}  // namespace
}  // namespace hs::desktop

#endif
