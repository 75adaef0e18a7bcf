// Decorations that spin, roll or bob, and the empty marker `bg`.
#pragma once

#include "platform/engine.h"

namespace hs::game {

// Turns its object at 100 degrees per second about the vertical axis, keeping
// the pitch and roll it started with.
class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  Vec3 angle;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<Rotate>& t) { t.field("angle", &Rotate::angle); }
};

// Turns its object about the world's vertical axis at `Speed` degrees per second.
class RotateAround : public Component {
 public:
  float Speed = 50;

  void update() override;

  static void reflect(TypeBuilder<RotateAround>& t) { t.field("Speed", &RotateAround::Speed); }
};

// Bobs its object between two world heights.
class SnowManMove : public Component {
 public:
  float Uperlimit = 0;
  float Lowerlimit = 0;
  float MoveSpeed = 0;
  bool moveUpward = false;
  bool movedownward = true;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<SnowManMove>& t);

 private:
  void move(float direction);
};

// Turns a wheel about its axle (local x) as its vehicle, the wheel's parent,
// moves along its forward axis: the distance travelled over `radius`. A radius
// of zero or less is reported once and leaves the wheel still.
class RollingWheel : public Component {
 public:
  float radius = 0.34f;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<RollingWheel>& t) { t.field("radius", &RollingWheel::radius); }

 private:
  Vec3 lastPosition_;
  float angle_ = 0;
};

// An empty marker.
class bg : public Component {};

}  // namespace hs::game
