/*
 * Compiles and links a vertex and a fragment shader into one program, and describes float vertex
 * layouts to OpenGL. The GlProgram constructor either ends with a linked program or throws after
 * deleting what it created.
 */
#include "platform/desktop/gl_program.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace hs::desktop {

namespace {

unsigned compileShader(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    // Read before the shader is deleted, since the log goes with it; text past 1023 characters is
    // cut.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

void setVertexLayout(std::initializer_list<VertexAttribute> attributes, std::size_t stride) {
  unsigned index = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(index);
    // Locations follow the order of the list, so the shader's input locations must match it.
    glVertexAttribPointer(index++, attribute.size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(attribute.offset));
  }
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  unsigned vertex = compileShader(GL_VERTEX_SHADER, vertexSource);
  unsigned fragment = 0;
  try {
    fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting an attached shader only marks it; OpenGL frees it together with the program, whether
  // or not the link worked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program_);
    throw std::runtime_error("shader program does not link");
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

int GlProgram::uniform(const char* name) const {
  return glGetUniformLocation(program_, name);
}

void GlProgram::use() const {
  glUseProgram(program_);
}

}  // namespace hs::desktop
