#include "platform/desktop/sky.h"

#include <epoxy/gl.h>

#include <fmt/format.h>
#include <cmath>

#include <algorithm>
#include <string>

namespace hs::desktop {

std::string skyColoursGlsl() {
  auto constant = [](const char* name, Color c) {
    return fmt::format("const vec3 {} = vec3({}, {}, {});\n", name, c.r, c.g, c.b);
  };
  return constant("horizonColour", kHorizonColour) + constant("zenithColour", kZenithColour);
}

namespace {

// A strip across the screen from `bottom` to the top, at the far plane, so it
// fills only the pixels the scene left; each pixel knows its point in [-1, 1]².
constexpr const char* kVertexShader = R"(#version 330 core
uniform float bottom;
out vec2 screen;
void main() {
  screen = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, (gl_VertexID & 2) == 2 ? 1.0 : bottom);
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 screen;
uniform vec3 right;
uniform vec3 up;
uniform vec3 forward;
uniform vec3 towardsSun;
out vec4 fragment;
void main() {
  vec3 ray = normalize(forward + screen.x * right + screen.y * up);
  float height = max(ray.y, 0.0);
  vec3 sky = mix(horizonColour, zenithColour, sqrt(height));
  float sun = max(dot(ray, towardsSun), 0.0);
  float glow = sun * sun;
  glow *= glow;
  glow *= glow;
  glow *= glow;
  sky += vec3(1.0, 0.92, 0.75) * (smoothstep(0.9994, 0.9997, sun) * 2.0 + glow * 0.18);
  fragment = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

std::string fragmentSource() {
  return "#version 330 core\n" + skyColoursGlsl() + kFragmentShader;
}

// The lowest screen height (-1 bottom, 1 top) at which a view ray along
// forward + x·right + y·up rises above the horizon, over the screen's width:
// everything lower looks at or below the horizon.
float horizonBottom(Vec3 right, Vec3 up, Vec3 forward) {
  if (up.y <= 1e-4f) return -1;  // looking straight up or down, or upside down
  float atLeft = -(forward.y - right.y) / up.y, atRight = -(forward.y + right.y) / up.y;
  return clamp(std::min(atLeft, atRight), -1, 1);
}

}  // namespace

Sky::Sky() : program_(kVertexShader, fragmentSource().c_str()) {
  glGenVertexArrays(1, &vertexArray_);
  right_ = program_.uniform("right");
  up_ = program_.uniform("up");
  forward_ = program_.uniform("forward");
  towardsSun_ = program_.uniform("towardsSun");
  bottom_ = program_.uniform("bottom");
}

Sky::~Sky() {
  glDeleteVertexArrays(1, &vertexArray_);
}

bool Sky::draw(Quat rotation, float fieldOfView, float aspect) {
  float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
  Vec3 right = rotation * Vec3::right() * (tanHalf * aspect), up = rotation * Vec3::up() * tanHalf;
  Vec3 forward = rotation * Vec3::forward();
  program_.use();
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  glUniform3f(forward_, forward.x, forward.y, forward.z);
  glUniform3f(towardsSun_, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  float bottom = horizonBottom(right, up, forward);
  if (bottom >= 1) return false;
  glUniform1f(bottom_, bottom);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  return true;
}

}  // namespace hs::desktop
