// Geometry on the graphics card: the four unit shapes and every glTF model that
// has been drawn, each uploaded once (a model's pictures with it) with its
// coarser stand-ins. Needs a
// current OpenGL 3.3 context for its whole life.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "platform/desktop/layout.h"
#include "platform/engine/render.h"

namespace hs::desktop {

// What one drawn copy of a part brings to an instanced call; every part's
// vertex array reads these from the shared instance buffer, one per copy:
// the model matrix (attributes 3-6), the normal matrix (7-9), the tint (10).
struct GpuInstance {
  Mat4 model;
  std::array<float, 9> normalMatrix;
  Color color;
};

struct GpuPart {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  Color baseColor = Color::white();
  // The part's picture, or 0 for none.
  unsigned picture = 0;
};

// Levels of detail a mesh can have: the full one and two coarser stand-ins.
inline constexpr int kDetailLevels = static_cast<int>(kLodNodeNames.size()) + 1;

struct GpuMesh {
  // levels[0] is the full detail; a coarser level without parts falls back to
  // the nearest finer one (see partsAt).
  std::array<std::vector<GpuPart>, kDetailLevels> levels;
  // Box around the full detail in its own space.
  Vec3 boundsMin, boundsMax;

  const std::vector<GpuPart>& partsAt(int level) const;
};

class GpuMeshes {
 public:
  // Says once on `err` for each model that cannot be read.
  explicit GpuMeshes(std::ostream& err);
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  const GpuMesh& shape(MeshShape shape);
  // The uploaded model, or nullptr when its file cannot be read (then not drawn).
  const GpuMesh* model(const Mesh& mesh);
  // Holds the copies of the part being drawn (see GpuInstance).
  unsigned instanceBuffer() const { return instanceBuffer_; }

 private:
  GpuPart upload(const std::vector<MeshVertex>& vertices,
                 const std::vector<std::uint32_t>& indices);
  std::vector<GpuPart> uploadParts(const std::vector<MeshPart>& parts,
                                   const std::vector<unsigned>& pictures);

  std::ostream& err_;
  unsigned instanceBuffer_ = 0;
  std::map<MeshShape, GpuMesh> shapes_;
  std::map<const Mesh*, GpuMesh> models_;
  std::set<const Mesh*> broken_;
  std::vector<unsigned> pictures_;
};

}  // namespace hs::desktop
