// Legibility of UI text: relative luminance and contrast ratio of colours
// (as the web's accessibility guidelines define them), translucent colours
// composited over what lies below them.
#pragma once

#include "platform/engine/math.h"

namespace hs {

// Text needs at least this contrast against its background.
inline constexpr float kMinTextContrast = 4.5f;
// What a translucent UI background is judged over: the 3D world, taken as mid-grey.
inline constexpr Color kWorldBackdrop{0.5f, 0.5f, 0.5f, 1};

// `top` composited over `bottom` (alpha of the result: the two combined).
Color composite(Color top, Color bottom);
// Relative luminance of an sRGB colour (alpha ignored), 0 black … 1 white.
float relativeLuminance(Color c);
// Contrast ratio of two opaque colours, 1 … 21.
float contrastRatio(Color a, Color b);

}  // namespace hs
