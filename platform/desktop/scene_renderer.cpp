#include "platform/desktop/scene_renderer.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/layout.h"
#include "platform/desktop/meshes.h"
#include "platform/engine/runtime.h"

namespace hs::desktop {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec2 pictureUv;
void main() {
  worldNormal = transpose(inverse(mat3(model))) * normal;
  pictureUv = uv;
  gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// The picture tinted by the colour, lit Lambert from one fixed sun plus an
// ambient share, so unlit sides stay readable.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec2 pictureUv;
uniform vec4 color;
uniform sampler2D picture;
out vec4 fragment;
const vec3 towardsSun = normalize(vec3(0.4, 1.0, -0.3));
void main() {
  float lambert = max(dot(normalize(worldNormal), towardsSun), 0.0);
  vec4 surface = color * texture(picture, pictureUv);
  fragment = vec4(surface.rgb * (0.35 + 0.65 * lambert), surface.a);
}
)";

constexpr Color kSky{0.55f, 0.72f, 0.9f, 1};
constexpr Color kNoCamera{0.12f, 0.12f, 0.14f, 1};

unsigned compileShader(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

unsigned linkProgram() {
  unsigned vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
  unsigned fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  unsigned program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    throw std::runtime_error("shader program does not link");
  }
  return program;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures), program_(linkProgram()) {
  modelLocation_ = glGetUniformLocation(program_, "model");
  viewProjectionLocation_ = glGetUniformLocation(program_, "viewProjection");
  colorLocation_ = glGetUniformLocation(program_, "color");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
  glUseProgram(0);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [shape, mesh] : meshes_) {
    glDeleteBuffers(1, &mesh.buffer);
    glDeleteVertexArrays(1, &mesh.vertexArray);
  }
  glDeleteProgram(program_);
}

const SceneRenderer::Mesh& SceneRenderer::mesh(MeshShape shape) {
  auto found = meshes_.find(shape);
  if (found != meshes_.end()) return found->second;
  std::vector<MeshVertex> vertices = buildMesh(shape);
  Mesh mesh;
  mesh.vertexCount = static_cast<int>(vertices.size());
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  return meshes_.emplace(shape, mesh).first->second;
}

void SceneRenderer::bindSurface(const MeshRenderer& renderer) {
  const Material* material = renderer.drawnMaterial();
  Color color = material ? material->color : renderer.color;
  unsigned picture =
      material && material->mainTexture ? textures_.handle(*material->mainTexture) : 0;
  glUniform4f(colorLocation_, color.r, color.g, color.b, color.a);
  glBindTexture(GL_TEXTURE_2D, picture ? picture : textures_.white());
}

void SceneRenderer::draw(const Engine& engine, int width, int height) {
  glViewport(0, 0, width, height);
  const Camera* camera = Camera::current(engine);
  Color clear = camera ? kSky : kNoCamera;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  const Transform& eye = camera->transform();
  Mat4 viewProjection = perspective(camera->fieldOfView, static_cast<float>(width) / height,
                                    camera->nearClip, camera->farClip) *
                        viewMatrix(eye.position(), eye.rotation());
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, viewProjection.m.data());
  engine.forEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const MeshRenderer* renderer : object.getComponents<MeshRenderer>()) {
      if (!renderer->enabled()) continue;
      const Transform& t = object.transform();
      Mat4 model = modelMatrix(t.position(), t.rotation(), scale(t.lossyScale(), renderer->size));
      glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, model.m.data());
      bindSurface(*renderer);
      const Mesh& shape = mesh(renderer->shape);
      glBindVertexArray(shape.vertexArray);
      glDrawArrays(GL_TRIANGLES, 0, shape.vertexCount);
    }
  });
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace hs::desktop
