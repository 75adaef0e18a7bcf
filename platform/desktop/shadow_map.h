// The sun's shadow maps: square depth maps side by side in one depth texture
// (an atlas, a map per cascade), drawn from the sun's side and sampled with
// hardware comparison (2×2 filtered taps). One 2D texture rather than an array:
// a software rasterizer samples it about twice as fast. Needs a current
// OpenGL 3.3 context for its whole life.
#pragma once

namespace hs::desktop {

class ShadowMap {
 public:
  ShadowMap(int size, int maps);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the atlas as the target; restore the window's target after.
  void beginDrawing();
  // Clears map `index`, using `used` texels along its sides from its corner,
  // and draws into that from now on (a map not drawn this frame is neither
  // cleared nor read).
  void target(int index, int used) const;
  // The depth texture, for sampling with a sampler2DShadow.
  unsigned texture() const { return texture_; }

 private:
  int size_;
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
};

}  // namespace hs::desktop
