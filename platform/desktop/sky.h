// The sky: a gradient from the horizon's haze up to a deep blue zenith, with
// the sun's disc and glow. Distant surfaces fade into the horizon's colour, so
// the lit shader shares these colours. Needs a current OpenGL 3.3 context.
#pragma once

#include <string>

#include "platform/desktop/gl_program.h"
#include "platform/engine/math.h"

namespace hs::desktop {

// Where the sunlight comes from (towards the sun), in world space.
inline const Vec3 kTowardsSun = Vec3{0.5f, 0.64f, -0.58f}.normalized();

// The sky's colours (sRGB); distant surfaces fade into the horizon's.
constexpr Color kHorizonColour{0.80f, 0.87f, 0.93f, 1};
constexpr Color kZenithColour{0.22f, 0.45f, 0.80f, 1};

// The two colours as GLSL constants horizonColour and zenithColour.
std::string skyColoursGlsl();

class Sky {
 public:
  Sky();
  ~Sky();
  Sky(const Sky&) = delete;
  Sky& operator=(const Sky&) = delete;
  // Fills the pixels above the horizon that nothing was drawn on yet (depth
  // still cleared), for a camera turned by `rotation`; below the horizon the
  // view is expected cleared to kHorizonColour. False when no sky is in view.
  bool draw(Quat rotation, float fieldOfView, float aspect);

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0;
  int right_ = -1, up_ = -1, forward_ = -1, towardsSun_ = -1, bottom_ = -1;
};

}  // namespace hs::desktop
