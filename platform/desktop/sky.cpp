#include "platform/desktop/sky.h"

#include <epoxy/gl.h>

#include <cmath>
#include <string>

namespace hs::desktop {

const char* const kSkyColoursGlsl = R"(
const vec3 horizonColour = vec3(0.80, 0.87, 0.93);
const vec3 zenithColour = vec3(0.22, 0.45, 0.80);
)";

namespace {

// One triangle that covers the screen at the far plane, so it fills only the
// pixels the scene left; each pixel knows its point in [-1, 1]².
constexpr const char* kVertexShader = R"(#version 330 core
out vec2 screen;
void main() {
  screen = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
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
  vec3 sky = mix(horizonColour, zenithColour, pow(height, 0.6));
  float sun = max(dot(ray, towardsSun), 0.0);
  sky += vec3(1.0, 0.92, 0.75) * (pow(sun, 1200.0) * 2.0 + pow(sun, 16.0) * 0.18);
  fragment = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

std::string fragmentSource() {
  return std::string("#version 330 core\n") + kSkyColoursGlsl + kFragmentShader;
}

}  // namespace

Sky::Sky() : program_(kVertexShader, fragmentSource().c_str()) {
  glGenVertexArrays(1, &vertexArray_);
  right_ = program_.uniform("right");
  up_ = program_.uniform("up");
  forward_ = program_.uniform("forward");
  towardsSun_ = program_.uniform("towardsSun");
}

Sky::~Sky() {
  glDeleteVertexArrays(1, &vertexArray_);
}

void Sky::draw(Quat rotation, float fieldOfView, float aspect) {
  float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
  Vec3 right = rotation * Vec3::right() * (tanHalf * aspect), up = rotation * Vec3::up() * tanHalf;
  Vec3 forward = rotation * Vec3::forward();
  program_.use();
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  glUniform3f(forward_, forward.x, forward.y, forward.z);
  glUniform3f(towardsSun_, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace hs::desktop
