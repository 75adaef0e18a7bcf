// A linked OpenGL shader program from vertex and fragment sources. Needs a
// current OpenGL 3.3 context for its whole life.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace hs::desktop {

// A float vertex attribute: its component count and byte offset in a vertex.
struct VertexAttribute {
  int size;
  std::size_t offset;
};

// Feeds attributes 0, 1, … of the bound vertex array from the bound array
// buffer, whose vertices are `stride` bytes apart.
void setVertexLayout(std::initializer_list<VertexAttribute> attributes, std::size_t stride);

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a source does not
  // compile, or when the program does not link.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned handle() const { return program_; }
  // Location of a uniform (-1 when the shader does not use it).
  int uniform(const char* name) const;
  void use() const;

 private:
  unsigned program_ = 0;
};

}  // namespace hs::desktop
