// The committed models as the engine reads them: every file loads with named parts and sane
// bounds, and a model stays within the triangle budget that keeps a level cheap to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/mesh.h"

namespace hs::test {
namespace {

const std::filesystem::path kModels =
    std::filesystem::path(HAULSTRIKE_SOURCE_DIR) / "assets" / "models";
constexpr std::size_t kTriangleBudget = 12000;

TEST(ShippedModelsTest, EveryModelReadsWithPartsMaterialsAndSaneBounds) {
  int models = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
    if (entry.path().extension() != ".glb") continue;
    ++models;
    SCOPED_TRACE(entry.path().filename().string());
    MeshGeometry geometry = readGltf(entry.path());
    ASSERT_FALSE(geometry.parts.empty());
    for (const MeshPart& part : geometry.parts) {
      EXPECT_FALSE(part.node.empty());
      EXPECT_FALSE(part.indices.empty());
    }
    Vec3 size = geometry.boundsMax - geometry.boundsMin;
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z));
    EXPECT_GT(size.x + size.y + size.z, 0.05f);
    EXPECT_LT(std::max({size.x, size.y, size.z}), 40.0f);
    EXPECT_LE(geometry.triangleCount(), kTriangleBudget);
  }
  EXPECT_GT(models, 0);
}

TEST(ShippedModelsTest, VehicleBodiesLeaveTheirWheelsToTheWheelModels) {
  for (const char* name : {"truck", "pickup", "flatbed", "offroad", "ambulance", "bus", "trailer",
                           "car_sedan", "car_hatchback", "car_taxi"}) {
    SCOPED_TRACE(name);
    MeshGeometry geometry = readGltf(kModels / (std::string(name) + ".glb"));
    EXPECT_GT(geometry.boundsMin.y, 0.1f);  // nothing reaches the ground: no wheels in the body
  }
  MeshGeometry wheel = readGltf(kModels / "wheel_truck.glb");
  EXPECT_NEAR(wheel.boundsMax.y, 0.52f, 0.01f);
  EXPECT_NEAR(wheel.boundsMin.y, -0.52f, 0.01f);
  EXPECT_LT(wheel.boundsMax.x - wheel.boundsMin.x, 0.4f);  // the axle runs along x
}

TEST(ShippedModelsTest, TexturedModelsReadTheirPatternsWithCoordinates) {
  for (const char* name : {"house_small", "warehouse", "container_red", "road_straight", "tank"}) {
    SCOPED_TRACE(name);
    MeshGeometry geometry = readGltf(kModels / (std::string(name) + ".glb"));
    int textured = 0;
    for (const MeshPart& part : geometry.parts) {
      if (part.picture < 0) continue;
      ++textured;
      const MeshPicture& picture = geometry.pictures.at(static_cast<std::size_t>(part.picture));
      EXPECT_LE(picture.width, 256);
      EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width * picture.height * 4));
      auto [low, high] = std::minmax_element(
          part.vertices.begin(), part.vertices.end(),
          [](const MeshVertex& a, const MeshVertex& b) { return a.uv.x < b.uv.x; });
      EXPECT_GT(high->uv.x - low->uv.x, 0.5f);  // the pattern repeats across the surface
    }
    EXPECT_GT(textured, 0);
  }
}

}  // namespace
}  // namespace hs::test
