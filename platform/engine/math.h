// Small math types of the engine: y up, z forward, x right, angles in degrees.
#pragma once

#include <cmath>
#include <numbers>

namespace hs {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }

  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend bool operator==(Vec3, Vec3) = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrLength() const { return x * x + y * y + z * z; }
  Vec3 normalized() const;
};

float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float distance(Vec3 a, Vec3 b);
Vec3 scale(Vec3 a, Vec3 b);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
// Unsigned angle in degrees (0…180) between two directions; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);

float lerp(float a, float b, float t);
float clamp(float v, float lo, float hi);
float clamp01(float v);
float moveTowards(float current, float target, float maxDelta);
// Wraps an angle in degrees into (-180, 180].
float wrapAngle(float degrees);
// Lerp between two angles in degrees along the shorter way.
float lerpAngle(float a, float b, float t);

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  // Rotation by Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
  static Quat euler(float pitchX, float yawY, float rollZ);
  static Quat euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  static Quat angleAxis(float degrees, Vec3 axis);
  // Rotation whose forward (z) looks along `forward` with `up` as the up hint.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

  // Euler angles in degrees, each in [0, 360), inverse of euler().
  Vec3 eulerAngles() const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;

  friend Quat operator*(Quat a, Quat b);
  friend Vec3 operator*(Quat q, Vec3 v);
  friend bool operator==(Quat, Quat) = default;
};

float dot(Quat a, Quat b);
// Angle in degrees between two rotations.
float angleBetween(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

Color lerp(Color a, Color b, float t);

}  // namespace hs
