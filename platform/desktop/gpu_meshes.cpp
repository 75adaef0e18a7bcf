/*
 * Uploads shapes and models the first time they are asked for and answers later requests from
 * maps. Both paths end in the same upload step, which gives each part its own vertex array tied to
 * its own vertices and to one shared instance buffer. A caller therefore fills that buffer and
 * binds a part's array to draw many copies. Buffers, arrays and textures stay allocated until the
 * owning object is destroyed.
 */
#include "platform/desktop/gpu_meshes.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <numeric>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/meshes.h"
#include "platform/desktop/textures.h"

namespace hs::desktop {

namespace {

// Points the bound vertex array's per-copy attributes at the bound buffer (see GpuInstance).
void setInstanceLayout() {
  auto attribute = [](unsigned index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                          reinterpret_cast<void*>(offset));
    // Divisor 1 moves the attribute on once per drawn copy instead of once per vertex.
    glVertexAttribDivisor(index, 1);
  };
  // An attribute holds at most four floats, so the matrix takes four slots: c = 2 feeds attribute
  // 5 from byte 32 of the model matrix.
  for (unsigned c = 0; c < 4; ++c)
    attribute(3 + c, 4, offsetof(GpuInstance, model) + c * 4 * sizeof(float));
  for (unsigned c = 0; c < 3; ++c)
    attribute(7 + c, 3, offsetof(GpuInstance, normalMatrix) + c * 3 * sizeof(float));
  attribute(10, 4, offsetof(GpuInstance, color));
}

// Leaves the part's picture alone, because several parts and levels can share one texture; the
// destructor deletes those from pictures_.
void release(const GpuMesh& mesh) {
  for (const std::vector<GpuPart>& parts : mesh.levels)
    for (const GpuPart& part : parts) {
      glDeleteBuffers(1, &part.vertexBuffer);
      glDeleteBuffers(1, &part.indexBuffer);
      glDeleteVertexArrays(1, &part.vertexArray);
    }
}

}  // namespace

// Expects a level from 0 to kDetailLevels - 1. With levels 1 and 2 empty, a request for 2 steps
// down to 0, which is returned even if it is empty too.
const std::vector<GpuPart>& GpuMesh::partsAt(int level) const {
  while (level > 0 && levels[static_cast<std::size_t>(level)].empty())
    --level;
  return levels[static_cast<std::size_t>(level)];
}

GpuMeshes::GpuMeshes(std::ostream& err) : err_(err) {
  glGenBuffers(1, &instanceBuffer_);
}

GpuMeshes::~GpuMeshes() {
  for (auto& [shape, mesh] : shapes_)
    release(mesh);
  for (auto& [model, mesh] : models_)
    release(mesh);
  if (!pictures_.empty())
    glDeleteTextures(static_cast<GLsizei>(pictures_.size()), pictures_.data());
  glDeleteBuffers(1, &instanceBuffer_);
}

GpuPart GpuMeshes::upload(const std::vector<MeshVertex>& vertices,
                          const std::vector<std::uint32_t>& indices) {
  GpuPart part;
  part.indexCount = static_cast<int>(indices.size());
  glGenVertexArrays(1, &part.vertexArray);
  glBindVertexArray(part.vertexArray);
  glGenBuffers(1, &part.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, part.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &part.indexBuffer);
  // The vertex array records this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  setVertexLayout({{3, offsetof(MeshVertex, position)},
                   {3, offsetof(MeshVertex, normal)},
                   {2, offsetof(MeshVertex, uv)}},
                  sizeof(MeshVertex));
  // Each attribute pointer captures the array buffer bound at the time, so the part's own layout
  // is set before the instance buffer replaces it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  setInstanceLayout();
  glBindVertexArray(0);
  return part;
}

const GpuMesh& GpuMeshes::shape(MeshShape shape) {
  if (auto found = shapes_.find(shape); found != shapes_.end()) return found->second;
  GpuMesh mesh;
  for (int level = 0; level < kDetailLevels; ++level) {
    std::vector<MeshVertex> vertices = buildMesh(shape, level);
    // The vertices are used in plain sequence, so the indices are just 0, 1, 2 and so on, which
    // lets shapes share the indexed upload path.
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0u);
    mesh.levels[static_cast<std::size_t>(level)].push_back(upload(vertices, indices));
  }
  mesh.boundsMin = Vec3{-0.5f, -0.5f, -0.5f};
  mesh.boundsMax = Vec3{0.5f, 0.5f, 0.5f};
  // Map nodes stay put on insertion, so references handed out earlier remain valid.
  return shapes_.emplace(shape, std::move(mesh)).first->second;
}

const GpuMesh* GpuMeshes::model(const Mesh& asset) {
  // Keyed by the asset's address, not its content, so two Mesh objects are uploaded separately.
  if (auto found = models_.find(&asset); found != models_.end()) return &found->second;
  // A failed model is remembered, so it is neither read nor reported again.
  if (broken_.contains(&asset)) return nullptr;
  const MeshGeometry* geometry = nullptr;
  try {
    geometry = &asset.geometry();
  } catch (const DataError& e) {
    err_ << "haulstrike: cannot draw the model: " << e.what() << "\n";
    broken_.insert(&asset);
    return nullptr;
  }
  // Keeps a 0 for a picture without pixels, so that the parts' picture indices still line up; only
  // real textures go on to pictures_.
  std::vector<unsigned> pictures;
  for (const MeshPicture& picture : geometry->pictures)
    pictures.push_back(
        picture.rgba.empty()
            ? 0
            : makeTexture(picture.width, picture.height, picture.rgba.data(), TextureWrap::Repeat));
  for (unsigned picture : pictures)
    if (picture) pictures_.push_back(picture);
  GpuMesh mesh;
  mesh.levels[0] = uploadParts(geometry->parts, pictures);
  // Coarser entry 0 becomes level 1. With one entry, level 2 stays empty; entries past the last
  // level are ignored.
  for (std::size_t level = 1; level < kDetailLevels && level <= geometry->coarser.size(); ++level)
    mesh.levels[level] = uploadParts(geometry->coarser[level - 1], pictures);
  mesh.boundsMin = geometry->boundsMin;
  mesh.boundsMax = geometry->boundsMax;
  return &models_.emplace(&asset, std::move(mesh)).first->second;
}

std::vector<GpuPart> GpuMeshes::uploadParts(const std::vector<MeshPart>& parts,
                                            const std::vector<unsigned>& pictures) {
  std::vector<GpuPart> out;
  for (const MeshPart& part : parts) {
    GpuPart uploaded = upload(part.vertices, part.indices);
    uploaded.baseColor = part.baseColor;
    // A negative index means no picture and leaves the default 0.
    if (part.picture >= 0) uploaded.picture = pictures[static_cast<std::size_t>(part.picture)];
    out.push_back(uploaded);
  }
  return out;
}

}  // namespace hs::desktop
