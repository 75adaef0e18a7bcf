/*
 * Expands each particle into six vertices that share its centre, size and colour; the vertex
 * shader spreads them along the camera's axes and the fragment shader rounds the square into a
 * dot. draw() sets the shared state once, then for each blend mode gathers vertices with append()
 * and sends them with flush(), so a frame takes at most two draw calls.
 */
#include "platform/desktop/particle_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace hs::desktop {

namespace {

// Corners run from -1 to 1, so they are scaled by half the size: with size 0.2, corner (1, 1) lies
// 0.1 right and 0.1 up of the centre.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 centre;
layout(location = 1) in vec2 corner;
layout(location = 2) in float size;
layout(location = 3) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 right;
uniform vec3 up;
out vec2 offset;
out vec4 tint;
void main() {
  offset = corner;
  tint = color;
  vec3 world = centre + (right * corner.x + up * corner.y) * (0.5 * size);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// A dot that is densest in the middle and fades to nothing at its rim.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 offset;
in vec4 tint;
out vec4 fragment;
void main() {
  float rim = 1.0 - dot(offset, offset);
  if (rim <= 0.0) discard;
  fragment = vec4(tint.rgb, tint.a * rim * rim);
}
)";

// Two triangles sharing the diagonal from (-1, -1) to (1, 1).
constexpr Vec2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

}  // namespace

ParticleRenderer::ParticleRenderer() : program_(kVertexShader, kFragmentShader) {
  viewProjection_ = program_.uniform("viewProjection");
  right_ = program_.uniform("right");
  up_ = program_.uniform("up");
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The entries follow the shader's locations 0 to 3, so a change to Vertex has to be made in both
  // places.
  setVertexLayout({{3, offsetof(Vertex, centre)},
                   {2, offsetof(Vertex, corner)},
                   {1, offsetof(Vertex, size)},
                   {4, offsetof(Vertex, color)}},
                  sizeof(Vertex));
  glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ParticleRenderer::append(const ParticleSystem& system) {
  for (const Particle& particle : system.particles()) {
    Color color = system.colorOf(particle);
    float size = system.sizeOf(particle);
    for (Vec2 corner : kCorners)
      vertices_.push_back({particle.position, corner, size, color});
  }
}

void ParticleRenderer::flush(bool additive) {
  // With nothing gathered there is no upload and no draw call to count.
  if (vertices_.empty()) return;
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // Empties the list for the next blend mode but keeps its memory.
  vertices_.clear();
  ++drawCalls_;
}

int ParticleRenderer::draw(const std::vector<const ParticleSystem*>& systems,
                           const Mat4& viewProjection, Quat cameraRotation) {
  drawCalls_ = 0;
  if (systems.empty()) return 0;
  Vec3 right = cameraRotation * Vec3::right(), up = cameraRotation * Vec3::up();
  program_.use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  glBindVertexArray(vertexArray_);
  // The array buffer binding is not part of the vertex array's state, so flush() needs it bound
  // here for its upload.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Dots are still hidden by solid things in front, but do not write depth, or they would cut
  // holes in dots drawn later behind them.
  glDepthMask(GL_FALSE);
  for (bool additive : {false, true}) {
    for (const ParticleSystem* system : systems)
      if (system->additive == additive) append(*system);
    flush(additive);
  }
  // Clearing the depth buffer obeys this mask, so leaving it off would keep the next frame's clear
  // from working.
  glDepthMask(GL_TRUE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  return drawCalls_;
}

}  // namespace hs::desktop
