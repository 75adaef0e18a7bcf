// Geometry on the graphics card: the four unit shapes and every glTF model that
// has been drawn, each uploaded once (a model's pictures with it). Needs a
// current OpenGL 3.3 context for its whole life.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "platform/engine/render.h"

namespace hs::desktop {

struct GpuPart {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  Color baseColor = Color::white();
  // The part's picture, or 0 for none.
  unsigned picture = 0;
};

struct GpuMesh {
  std::vector<GpuPart> parts;
  // Box around the geometry in its own space.
  Vec3 boundsMin, boundsMax;
  std::size_t triangles = 0;
};

class GpuMeshes {
 public:
  // Says once on `err` for each model that cannot be read.
  explicit GpuMeshes(std::ostream& err) : err_(err) {}
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  const GpuMesh& shape(MeshShape shape);
  // The uploaded model, or nullptr when its file cannot be read (then not drawn).
  const GpuMesh* model(const Mesh& mesh);

 private:
  std::ostream& err_;
  std::map<MeshShape, GpuMesh> shapes_;
  std::map<const Mesh*, GpuMesh> models_;
  std::set<const Mesh*> broken_;
  std::vector<unsigned> pictures_;
};

}  // namespace hs::desktop
