/*
 * Implements the vector, angle, quaternion and colour arithmetic as pure functions on values, with
 * no shared state. Angles enter and leave in degrees and turn to radians just around the
 * trigonometric calls. Rotations are combined by the quaternion product, in which the right-hand
 * factor acts first. Interpolations clamp their parameter to 0…1, so they do not run past either
 * end, and near-zero lengths are caught before they divide.
 */
#include "platform/engine/math.h"

#include <algorithm>

namespace hs {

Vec3 Vec3::normalized() const {
  float len = length();
  return len > 1e-6f ? *this / len : Vec3::zero();
}

float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}

Vec3 scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  t = clamp01(t);
  return a + (b - a) * t;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 delta = target - current;
  float len = delta.length();
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + delta / len * maxDelta;
}

float angleBetween(Vec3 a, Vec3 b) {
  float denom = std::sqrt(a.sqrLength() * b.sqrLength());
  if (denom < 1e-12f) return 0;
  // Rounding can push the cosine of parallel vectors just above 1, where acos gives NaN.
  return std::acos(clamp(dot(a, b) / denom, -1.0f, 1.0f)) * kRadToDeg;
}

float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
float clamp(float v, float lo, float hi) {
  return std::min(std::max(v, lo), hi);
}
float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float wrapAngle(float degrees) {
  // fmod leaves a value strictly between -360 and 360, so one correction is enough: 270 becomes
  // -90, and -180 becomes 180.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped <= -180.0f) wrapped += 360.0f;
  if (wrapped > 180.0f) wrapped -= 360.0f;
  return wrapped;
}

float lerpAngle(float a, float b, float t) {
  // From 350 to 10 the wrapped difference is 20, so halfway is 360; the result itself is not
  // wrapped.
  return a + wrapAngle(b - a) * clamp01(t);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float pitchX, float yawY, float rollZ) {
  // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
  return angleAxis(yawY, Vec3::up()) * angleAxis(pitchX, Vec3::right()) *
         angleAxis(rollZ, Vec3::forward());
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrLength() < 1e-12f) return identity();
  Vec3 r = cross(up, f).normalized();
  // With up parallel to the view direction the first cross product vanishes, so z stands in for
  // up, and if that is parallel too, x serves as the right axis.
  if (r.sqrLength() < 1e-12f) r = cross(Vec3::forward(), f).normalized();
  if (r.sqrLength() < 1e-12f) r = Vec3::right();
  Vec3 u = cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times one quaternion component, so the branch is chosen to keep
  // that component away from zero.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

static float positiveDegrees(float radians) {
  float d = std::fmod(radians * kRadToDeg, 360.0f);
  if (d < 0) d += 360.0f;
  // An angle a hair below zero would otherwise come out as nearly 360; it is reported as 0.
  if (d >= 359.9999f) d = 0;
  return d;
}

Vec3 Quat::eulerAngles() const {
  // Inverse of yaw(y) * pitch(x) * roll(z).
  float sinPitch = 2 * (w * x - y * z);
  float pitch = std::fabs(sinPitch) >= 1 ? std::copysign(std::numbers::pi_v<float> / 2, sinPitch)
                                         : std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.9999f) {
    yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {
    // Looking almost straight up or down, yaw and roll turn about the same axis and cannot be told
    // apart, so roll is set to 0 and yaw takes the whole turn.
    yaw = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    roll = 0;
  }
  return {positiveDegrees(pitch), positiveDegrees(yaw), positiveDegrees(roll)};
}

Quat Quat::normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return identity();
  return {x / len, y / len, z / len, w / len};
}

Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  // Equals q * v * inverse(q) for a unit quaternion, with two cross products instead of two
  // quaternion products.
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

float dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float angleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = dot(a, b);
  if (d < 0) {
    // Negating b keeps its rotation and makes the path the shorter one.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // sin(theta) nears zero here and would be an unstable divisor; over so small an angle a
  // normalized straight blend is close enough.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(d);
  float sa = std::sin((1 - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return Quat{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
      .normalized();
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = angleBetween(from, to);
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return slerp(from, to, maxDegrees / angle);
}

Color lerp(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace hs
