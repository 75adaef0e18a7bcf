/*
 * Keeps one framebuffer with a multisampled colour and a depth renderbuffer, and rebuilds them in
 * bind only when the size changes. A frame calls bind, draws, then calls resolve, which copies at
 * the size remembered from that bind.
 */
#include "platform/desktop/multisample_target.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace hs::desktop {

namespace {

unsigned makeRenderbuffer(int samples, GLenum format, int width, int height) {
  unsigned buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  return buffer;
}

}  // namespace

MultisampleTarget::MultisampleTarget(int samples) {
  // The driver's limit can only be asked for with a context current, so the object cannot be built
  // before there is one.
  int most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples_ = std::min(samples, most);
}

MultisampleTarget::~MultisampleTarget() {
  release();
}

// OpenGL ignores the name 0 when deleting, so this may run before the first bind or twice in a
// row. Zeroing framebuffer_ also tells bind to build the buffers anew.
void MultisampleTarget::release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

void MultisampleTarget::bind(int width, int height) {
  if (width != width_ || height != height_ || !framebuffer_) {
    release();
    width_ = width;
    height_ = height;
    colour_ = makeRenderbuffer(samples_, GL_RGBA8, width, height);
    depth_ = makeRenderbuffer(samples_, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MultisampleTarget::resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Resolving samples needs source and destination rectangles of equal size. Depth is not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hs::desktop
