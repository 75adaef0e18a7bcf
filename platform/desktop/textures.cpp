/*
 * Uploads pixels to OpenGL and keeps one handle for each Texture asked for. handle() looks in the
 * map first; on a miss upload() decodes the file and makeTexture() creates the GL object. The
 * cache owns these handles and deletes them in its destructor.
 */
#include "platform/desktop/textures.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <memory>

namespace hs::desktop {

unsigned makeTexture(int width, int height, const unsigned char* pixels, TextureWrap wrap) {
  unsigned handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const bool repeat = wrap == TextureWrap::Repeat;
  if (repeat) glGenerateMipmap(GL_TEXTURE_2D);
  // The default minifying filter needs mipmaps, so a clamped texture, which has none, would be
  // incomplete without GL_LINEAR here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint edge = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  glBindTexture(GL_TEXTURE_2D, 0);
  return handle;
}

TextureCache::TextureCache(const Assets& assets, std::ostream& err) : assets_(assets), err_(err) {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = makeTexture(1, 1, white, TextureWrap::Clamp);
}

TextureCache::~TextureCache() {
  for (auto& [texture, entry] : entries_)
    if (entry.handle) glDeleteTextures(1, &entry.handle);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::handle(Texture& texture) {
  Entry& entry = entries_[&texture];
  // The key is only an address, so an entry counts only while its Ref still points at this object;
  // otherwise its old handle is deleted and the entry replaced. A stored 0 counts too, so a failed
  // picture is not read again.
  if (entry.texture.get() == &texture) return entry.handle;
  if (entry.handle) glDeleteTextures(1, &entry.handle);
  entry = Entry{Ref<Texture>(texture), upload(texture)};
  return entry.handle;
}

unsigned TextureCache::upload(const Texture& texture) {
  int width = 0, height = 0, channels = 0;
  std::string file = (assets_.root() / texture.path()).string();
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    err_ << "haulstrike: cannot read the picture \"" << texture.path() << "\"\n";
    return 0;
  }
  return makeTexture(width, height, pixels.get(), TextureWrap::Clamp);
}

}  // namespace hs::desktop
