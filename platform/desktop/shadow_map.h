// The sun's shadow maps: square depth textures in one texture array, a layer
// per cascade, drawn from the sun's side and sampled with hardware comparison
// (2×2 filtered taps). Needs a current OpenGL 3.3 context for its whole life.
#pragma once

namespace hs::desktop {

class ShadowMap {
 public:
  ShadowMap(int size, int layers);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  int size() const { return size_; }
  // Binds the layer as the target and clears it; restore the window's target after.
  void beginDrawing(int layer);
  // The depth texture array, for sampling with a sampler2DArrayShadow.
  unsigned texture() const { return texture_; }

 private:
  int size_;
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
};

}  // namespace hs::desktop
