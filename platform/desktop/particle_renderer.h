// Draws particle systems as soft round dots that face the camera: blended ones
// first, then the additive (glowing) ones, all from one vertex stream built
// each frame. Needs a current OpenGL 3.3 context for its whole life.
#pragma once

#include <vector>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/layout.h"
#include "platform/engine/particles.h"

namespace hs::desktop {

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  // Draws the particles of `systems` over the depth already drawn; returns the
  // number of draw calls made.
  int draw(const std::vector<const ParticleSystem*>& systems, const Mat4& viewProjection,
           Quat cameraRotation);

 private:
  struct Vertex {
    Vec3 centre;
    Vec2 corner;
    float size;
    Color color;
  };
  void append(const ParticleSystem& system);
  void flush(bool additive);

  GlProgram program_;
  unsigned vertexArray_ = 0, buffer_ = 0;
  int viewProjection_ = -1, right_ = -1, up_ = -1;
  std::vector<Vertex> vertices_;
  int drawCalls_ = 0;
};

}  // namespace hs::desktop
