// Draws every live MeshRenderer from the current camera with one Lambert shader,
// its material's main texture (if any) tinted by the colour.
// Needs a current OpenGL 3.3 context for its whole life.
#pragma once

#include <map>

#include "platform/desktop/textures.h"
#include "platform/engine/render.h"

namespace hs::desktop {

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the window and draws the scene; without a camera only clears.
  void draw(const Engine& engine, int width, int height);

 private:
  struct Mesh {
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    int vertexCount = 0;
  };
  const Mesh& mesh(MeshShape shape);
  // Binds the renderer's picture (white without one) and sets its colour.
  void bindSurface(const MeshRenderer& renderer);

  TextureCache& textures_;

  unsigned program_ = 0;
  int modelLocation_ = -1, viewProjectionLocation_ = -1, colorLocation_ = -1;
  std::map<MeshShape, Mesh> meshes_;
};

}  // namespace hs::desktop
