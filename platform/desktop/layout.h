// Pure placement math of the desktop front end: UI rects to window pixels and
// the camera's view and projection. No SDL or OpenGL here, so it is unit-tested.
//
// UI: rects are laid out on a canvas in reference pixels, origin bottom-left,
// y up. The canvas always covers the whole window; its size in reference pixels
// is the window size divided by the canvas scale, the smaller of the width and
// height ratios to kReferenceResolution. So the canvas is never smaller than
// the reference in either direction: a layout that fits 16:9 keeps its
// elements apart at 4:3 (taller canvas) and on wide screens (wider canvas).
//
// 3D: the engine's world is y up, z forward, x right. The view matrix takes
// world points into camera space with the same axes (camera looks along +z);
// the projection maps that to OpenGL clip space, x right, y up, depth -1 at the
// near plane and 1 at the far plane.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/engine/math.h"

namespace hs::desktop {

// The screen size the UI is authored for.
inline constexpr Vec2 kReferenceResolution{1280, 720};

// Height of an ad banner strip along the window's top or bottom edge, in reference pixels.
inline constexpr float kBannerHeight = 50;

// A rect on the canvas, in reference pixels, origin bottom-left, y up.
struct CanvasRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// A rect in window pixels, origin top-left, y down.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The canvas of a window: window pixels per reference pixel and the canvas's
// own size in reference pixels.
struct Canvas {
  float scale = 1;
  CanvasRect rect;
};

inline Canvas canvasFor(float windowWidth, float windowHeight) {
  float scale =
      std::min(windowWidth / kReferenceResolution.x, windowHeight / kReferenceResolution.y);
  if (!(scale > 0)) scale = 1;
  return {scale, {0, 0, windowWidth / scale, windowHeight / scale}};
}

// Places a UiRect inside its parent's rect: the anchors pick a point (or a
// span) of the parent, `size` is added to the anchors' span (with equal
// anchors it is the plain size), and the rect's pivot sits at the anchor
// point plus `position`.
inline CanvasRect placeRect(const CanvasRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                            Vec2 position, Vec2 size) {
  float spanMinX = parent.xMin + parent.width() * anchorMin.x;
  float spanMaxX = parent.xMin + parent.width() * anchorMax.x;
  float spanMinY = parent.yMin + parent.height() * anchorMin.y;
  float spanMaxY = parent.yMin + parent.height() * anchorMax.y;
  float width = spanMaxX - spanMinX + size.x;
  float height = spanMaxY - spanMinY + size.y;
  float pivotX = spanMinX + (spanMaxX - spanMinX) * pivot.x + position.x;
  float pivotY = spanMinY + (spanMaxY - spanMinY) * pivot.y + position.y;
  float xMin = pivotX - width * pivot.x;
  float yMin = pivotY - height * pivot.y;
  return {xMin, yMin, xMin + width, yMin + height};
}

// The window pixels a canvas rect covers (y flipped to point down).
inline PixelRect toPixels(const CanvasRect& rect, const Canvas& canvas) {
  return {rect.xMin * canvas.scale, (canvas.rect.yMax - rect.yMax) * canvas.scale,
          rect.width() * canvas.scale, rect.height() * canvas.scale};
}

// The left part of a rect shown by an image's fill amount (0…1).
inline PixelRect filledPart(PixelRect rect, float fillAmount) {
  rect.width *= clamp01(fillAmount);
  return rect;
}

// The angle of a pointer `dx`, `dy` window pixels from a control's centre
// (y down), in degrees clockwise from straight up, 0 up to 360; nothing
// within `deadCentre` pixels of the centre, where it has no direction.
inline std::optional<float> pointerAngle(float dx, float dy, float deadCentre) {
  if (std::hypot(dx, dy) < deadCentre) return std::nullopt;
  float degrees = std::atan2(dx, -dy) / kDegToRad;
  return degrees < 0 ? degrees + 360 : degrees;
}

// A 4×4 matrix, column-major as OpenGL takes it: m[column * 4 + row].
struct Mat4 {
  std::array<float, 16> m{};

  static Mat4 identity() {
    Mat4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
  }
  float at(int row, int column) const { return m[column * 4 + row]; }
  float& at(int row, int column) { return m[column * 4 + row]; }

  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) {
        float sum = 0;
        for (int k = 0; k < 4; ++k)
          sum += a.at(row, k) * b.at(k, column);
        r.at(row, column) = sum;
      }
    return r;
  }
  // Transforms a point (w = 1) and divides by the resulting w.
  Vec3 transformPoint(Vec3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return {x / w, y / w, z / w};
  }
};

// Perspective projection with a vertical field of view in degrees.
inline Mat4 perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
  float f = 1.0f / std::tan(fieldOfView * kDegToRad * 0.5f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  r.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
  r.at(3, 2) = 1;
  return r;
}

// Position, rotation and scale as one matrix (scale first, translation last).
inline Mat4 modelMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Vec3 axes[3] = {rotation * Vec3::right() * scale.x, rotation * Vec3::up() * scale.y,
                  rotation * Vec3::forward() * scale.z};
  Mat4 r = Mat4::identity();
  for (int column = 0; column < 3; ++column) {
    r.at(0, column) = axes[column].x;
    r.at(1, column) = axes[column].y;
    r.at(2, column) = axes[column].z;
  }
  r.at(0, 3) = position.x;
  r.at(1, 3) = position.y;
  r.at(2, 3) = position.z;
  return r;
}

// World to camera space for a camera at `position` turned by `rotation`.
inline Mat4 viewMatrix(Vec3 position, Quat rotation) {
  Vec3 axes[3] = {rotation * Vec3::right(), rotation * Vec3::up(), rotation * Vec3::forward()};
  Mat4 r = Mat4::identity();
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) = axes[row].x;
    r.at(row, 1) = axes[row].y;
    r.at(row, 2) = axes[row].z;
    r.at(row, 3) = -dot(axes[row], position);
  }
  return r;
}

}  // namespace hs::desktop
