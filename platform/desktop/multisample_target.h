// An off-screen multisampled colour and depth target the size of the window:
// the scene is drawn into it and then resolved into the window's own
// (single-sampled) framebuffer, under which the UI is drawn. Needs a current
// OpenGL 3.3 context for its whole life.
#pragma once

namespace hs::desktop {

class MultisampleTarget {
 public:
  // Asks for `samples` per pixel; fewer if the driver has no more.
  explicit MultisampleTarget(int samples);
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  // Binds the target for drawing, (re)making its buffers at this size.
  void bind(int width, int height);
  // Averages the samples into the window's framebuffer and binds that.
  void resolve() const;

 private:
  void release();

  int samples_;
  int width_ = 0, height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0, depth_ = 0;
};

}  // namespace hs::desktop
