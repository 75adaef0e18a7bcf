// Pictures as OpenGL textures: each Texture asset is decoded (PNG, JPEG) and
// uploaded once. Needs a current OpenGL 3.3 context for its whole life.
#pragma once

#include <map>
#include <ostream>

#include "platform/engine/asset.h"
#include "platform/engine/render.h"

namespace hs::desktop {

enum class TextureWrap { Clamp, Repeat };

// A new RGBA8 texture from `pixels` (rows top to bottom) with linear filtering;
// a repeating one gets mipmaps (model pictures tile and shrink with distance).
unsigned makeTexture(int width, int height, const unsigned char* pixels, TextureWrap wrap);

class TextureCache {
 public:
  // Reads pictures under `assets`; says once on `err` for each one it cannot read.
  TextureCache(const Assets& assets, std::ostream& err);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture of `texture`, or 0 when its picture cannot be read
  // (it is then drawn as a flat colour). Row 0 of the texture is the picture's top.
  unsigned handle(Texture& texture);
  // A 1×1 white texture, bound where a surface has no picture.
  unsigned white() const { return white_; }
  // Where unreadable pictures and models are reported.
  std::ostream& err() const { return err_; }

 private:
  struct Entry {
    Ref<Texture> texture;
    unsigned handle = 0;
  };
  unsigned upload(const Texture& texture);

  const Assets& assets_;
  std::ostream& err_;
  unsigned white_ = 0;
  std::map<const Texture*, Entry> entries_;
};

}  // namespace hs::desktop
