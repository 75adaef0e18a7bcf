// Rendering data: textures, materials, mesh renderers and cameras. Data only;
// the desktop front end draws from it, headless runs keep it for tests.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/mesh.h"
#include "platform/engine/object.h"
#include "platform/engine/reflection.h"

namespace hs {

class Assets;

// A picture file under assets/ (".png", ".jpg"); the front end decodes it.
class Texture : public Asset {};

// Colour and main texture of a surface. A material asset is shared by every
// renderer that names it; MeshRenderer::material() gives a renderer its own copy.
class Material : public Asset {
 public:
  Color color = Color::white();
  Ref<Texture> mainTexture;

  static void reflect(TypeBuilder<Material>& t);
};

enum class MeshShape { Box, Cylinder, Sphere, Plane };
std::span<const EnumEntry> enumEntries(MeshShape);

// How the desktop shades a surface: its colour as it is, a ground whose texture
// the shader makes (tinted by the colour), or a signal the player must see: the
// goal glows and pulses, a hazard wears warning stripes.
enum class Surface { Plain, Asphalt, Grass, Dirt, Goal, Hazard, Gravel };
// How many kinds of Surface there are.
inline constexpr int kSurfaceKinds = 7;
std::span<const EnumEntry> enumEntries(Surface);

// Draws a glTF model (`mesh`) or, without one, a unit primitive (`shape`),
// scaled by `size` on top of the object's scale.
class MeshRenderer : public Component {
 public:
  Ref<Mesh> mesh;
  MeshShape shape = MeshShape::Box;
  Vec3 size = Vec3::one();
  Surface surface = Surface::Plain;
  // Drawn over the finished scene, never hidden by it, and casting no shadow: a
  // weapon held in the first-person view, which would sink into a wall close by.
  bool overlay = false;
  // Base colour when no material is set.
  Color color = Color::white();
  // Shared materials; the first one colours the renderer (a model's parts keep
  // their own colours, tinted by it).
  std::vector<Ref<Material>> materials;

  static void reflect(TypeBuilder<MeshRenderer>& t);
  // Reads the mesh's geometry, so check-data reports a bad model file.
  void checkData(std::vector<std::string>& problems) const override;

  // The first shared material, or nullptr.
  Material* sharedMaterial() const;
  // This renderer's own material: made on first use as a copy of the shared one
  // (or of the base colour), so changing it leaves other renderers alone.
  Material& material();
  // What the front end draws: the own material if made, else the shared one.
  const Material* drawnMaterial() const;

 private:
  std::unique_ptr<Material> own_;
};

class Camera : public Component {
 public:
  // Of the enabled cameras, the one with the highest depth draws the view.
  float depth = 0;
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;

  static void reflect(TypeBuilder<Camera>& t);

  // The live camera with the highest depth (first in scene order on a tie), or nullptr.
  static Camera* current(const Engine& engine);
};

// Lets the assets load pictures as Texture and models as Mesh.
void addRenderLoaders(Assets& assets);

}  // namespace hs
