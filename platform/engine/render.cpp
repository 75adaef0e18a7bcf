/*
 * Registers the fields and enum names of the rendering data with reflection, and settles which
 * material and which camera are used for drawing. A renderer starts on its shared material and
 * switches for good to a private one once material() has been called; drawnMaterial() reports the
 * outcome without creating anything.
 */
#include "platform/engine/render.h"

#include "platform/engine/runtime.h"

namespace hs {

namespace {
constexpr EnumEntry kMeshShapes[] = {
    {"box", static_cast<int>(MeshShape::Box)},
    {"cylinder", static_cast<int>(MeshShape::Cylinder)},
    {"sphere", static_cast<int>(MeshShape::Sphere)},
    {"plane", static_cast<int>(MeshShape::Plane)},
};
constexpr EnumEntry kSurfaces[] = {
    {"plain", static_cast<int>(Surface::Plain)},   {"asphalt", static_cast<int>(Surface::Asphalt)},
    {"grass", static_cast<int>(Surface::Grass)},   {"dirt", static_cast<int>(Surface::Dirt)},
    {"goal", static_cast<int>(Surface::Goal)},     {"hazard", static_cast<int>(Surface::Hazard)},
    {"gravel", static_cast<int>(Surface::Gravel)},
};
}  // namespace

// The unnamed parameter only selects the overload; the span views a static table, so it stays
// valid.
std::span<const EnumEntry> enumEntries(MeshShape) {
  return kMeshShapes;
}

std::span<const EnumEntry> enumEntries(Surface) {
  return kSurfaces;
}

void Material::reflect(TypeBuilder<Material>& t) {
  t.field("color", &Material::color).field("mainTexture", &Material::mainTexture);
}

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
  t.field("mesh", &MeshRenderer::mesh)
      .field("shape", &MeshRenderer::shape)
      .field("size", &MeshRenderer::size)
      .field("surface", &MeshRenderer::surface)
      .field("overlay", &MeshRenderer::overlay)
      .field("color", &MeshRenderer::color)
      .field("materials", &MeshRenderer::materials);
}

void MeshRenderer::checkData(std::vector<std::string>& problems) const {
  if (!mesh) return;
  // Only DataError becomes a reported problem; any other exception passes through to the caller.
  try {
    mesh->geometry();
  } catch (const DataError& e) {
    problems.push_back(e.what());
  }
}

Material* MeshRenderer::sharedMaterial() const {
  return materials.empty() ? nullptr : materials.front().get();
}

Material& MeshRenderer::material() {
  // The copy happens once: later edits to the shared material or to the base colour no longer
  // reach this renderer.
  if (!own_) {
    own_ = std::make_unique<Material>();
    if (const Material* shared = sharedMaterial()) {
      own_->color = shared->color;
      own_->mainTexture = shared->mainTexture;
    } else {
      own_->color = color;
    }
  }
  return *own_;
}

const Material* MeshRenderer::drawnMaterial() const {
  return own_ ? own_.get() : sharedMaterial();
}

void Camera::reflect(TypeBuilder<Camera>& t) {
  t.field("depth", &Camera::depth)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip);
}

Camera* Camera::current(const Engine& engine) {
  Camera* best = nullptr;
  // The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 pick the second.
  for (Camera* camera : engine.findObjectsOfType<Camera>())
    if (camera->isLive() && (!best || camera->depth > best->depth)) best = camera;
  return best;
}

void addRenderLoaders(Assets& assets) {
  // The path is ignored because a Texture holds no pixels here; no picture is opened or checked at
  // this point.
  auto picture = [](const std::filesystem::path&) { return std::make_unique<Texture>(); };
  for (const char* extension : {".png", ".jpg", ".jpeg"})
    assets.addLoader(extension, picture);
  addMeshLoaders(assets);
}

}  // namespace hs
