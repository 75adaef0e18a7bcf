/*
 * Measures how readable one colour is on another. composite flattens a translucent colour onto
 * what lies below it, and contrastRatio compares the luminance of two colours, weighed after
 * linear undoes the sRGB curve.
 */
#include "platform/engine/contrast.h"

#include <algorithm>
#include <cmath>

namespace hs {

namespace {

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color composite(Color top, Color bottom) {
  float alpha = top.a + bottom.a * (1 - top.a);
  // Two fully transparent colours must return here, since mix divides by alpha.
  if (alpha <= 0) return Color::clear();
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / alpha; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha};
}

float relativeLuminance(Color c) {
  return 0.2126f * linear(clamp01(c.r)) + 0.7152f * linear(clamp01(c.g)) +
         0.0722f * linear(clamp01(c.b));
}

float contrastRatio(Color a, Color b) {
  // The list form returns values: the pair form would refer to the temporaries.
  auto [darker, lighter] = std::minmax({relativeLuminance(a), relativeLuminance(b)});
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05f) / (darker + 0.05f);
}

}  // namespace hs
