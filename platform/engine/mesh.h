// Mesh assets: glTF 2.0 models (".glb", ".gltf") under assets/models/.
// Opening one only checks that the file is glTF, so loading a scene stays fast;
// the geometry is read once per process, on first use (the first draw, or
// check-data).
//
// Coordinates are taken as they stand, in metres: x right, y up, z forward,
// the same frame as the scene. Node transforms are applied, so every part is in
// the model's own space.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

namespace hs {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

// A picture a model carries, decoded to RGBA8, rows from the picture's top.
struct MeshPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// One glTF primitive: indexed triangles with one material.
struct MeshPart {
  // Name of the glTF node it belongs to.
  std::string node;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  Color baseColor = Color::white();
  // Index into MeshGeometry::pictures of the base colour picture, or -1.
  int picture = -1;
};

// Root nodes with these names hold coarser stand-ins of the whole model (levels
// of detail 1 and 2); every other root node is the full detail.
inline constexpr std::array<const char*, 2> kLodNodeNames{"LOD1", "LOD2"};

struct MeshGeometry {
  // The full detail: what physics, tools and a near camera see.
  std::vector<MeshPart> parts;
  // coarser[i] is the stand-in for level of detail i + 1, if the file has it.
  std::vector<std::vector<MeshPart>> coarser;
  std::vector<MeshPicture> pictures;
  // Corners of the box around the full detail.
  Vec3 boundsMin, boundsMax;

  std::size_t triangleCount() const;
};

class Mesh : public Asset {
 public:
  explicit Mesh(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads the geometry on the first call. A bad file throws DataError naming it,
  // on this and every later call; it is read only once either way.
  const MeshGeometry& geometry() const;

 private:
  std::filesystem::path file_;
  mutable std::optional<MeshGeometry> geometry_;
  mutable std::optional<std::string> error_;
};

// The columns of the matrix that turns normals for the linear map with columns
// x, y, z: its cofactor matrix, sign-corrected. Like the inverse transpose up
// to a positive factor (normalise after), and still usable when one axis is
// scaled to zero (a plane's height).
std::array<Vec3, 3> normalColumns(Vec3 x, Vec3 y, Vec3 z);

// Reads a whole glTF 2.0 file; throws DataError naming `file` on bad data.
MeshGeometry readGltf(const std::filesystem::path& file);

// Lets the assets open ".glb" and ".gltf" files as Mesh.
void addMeshLoaders(Assets& assets);

}  // namespace hs
