/*
 * Moves decorations frame by frame from their own update methods. Rotate, RotateAround and
 * SnowManMove scale their step by deltaTime, whereas RollingWheel derives its turn from the
 * distance covered since its previous update.
 */
#include "game/visuals/spinners.h"

#include <cmath>
#include <numbers>
#include <string>

namespace hs::game {

void Rotate::start() {
  // Replaces whatever value the angle field held with the object's current rotation.
  angle = transform().eulerAngles();
}

void Rotate::update() {
  angle.y += engine().time().deltaTime() * kDegreesPerSecond;
  transform().setEulerAngles(angle);
}

void RotateAround::update() {
  transform().rotate(Vec3{0, Speed * engine().time().deltaTime(), 0}, Space::World);
}

void RollingWheel::start() {
  lastPosition_ = transform().position();
  if (radius <= 0)
    engine().log().error("RollingWheel on " + gameObject().name() + ": radius " +
                         std::to_string(radius) + " is not above 0, the wheel stays still");
}

void RollingWheel::update() {
  Vec3 position = transform().position();
  const GameObject* vehicle = gameObject().parent();
  Vec3 forward = vehicle ? vehicle->transform().forward() : transform().forward();
  Vec3 moved = position;
  moved -= lastPosition_;
  // Updated before the radius check, so distance does not pile up while the radius is invalid.
  lastPosition_ = position;
  if (radius <= 0) return;
  // Arc length over radius gives radians: moving 0.34 at radius 0.34 turns the wheel about 57.3
  // degrees. Reversing makes the dot product negative and rolls it back.
  float degrees = dot(moved, forward) / radius * 180 / std::numbers::pi_v<float>;
  angle_ = std::fmod(angle_ + degrees, 360.0f);
  transform().setLocalEulerAngles(Vec3{angle_, 0, 0});
}

void SnowManMove::reflect(TypeBuilder<SnowManMove>& t) {
  t.field("Uperlimit", &SnowManMove::Uperlimit)
      .field("Lowerlimit", &SnowManMove::Lowerlimit)
      .field("MoveSpeed", &SnowManMove::MoveSpeed)
      .field("moveUpward", &SnowManMove::moveUpward)
      .field("movedownward", &SnowManMove::movedownward);
}

void SnowManMove::start() {
  movedownward = true;
}

// Passing a limit sets the direction, and between the limits the flags keep it. movedownward stays
// true during the climb, so the upward test has to come before the downward one.
void SnowManMove::update() {
  float height = transform().position().y;
  Log& log = engine().log();
  if (height < Lowerlimit) {
    log.info("1");
    moveUpward = true;
    move(1);
  } else if (height > Uperlimit) {
    log.info("2");
    moveUpward = false;
    movedownward = true;
    move(-1);
  } else if (height < Uperlimit && moveUpward) {
    log.info("3");
    move(1);
  } else if (height > Lowerlimit && movedownward) {
    log.info("4");
    move(-1);
  }
}

void SnowManMove::move(float direction) {
  // World space keeps the motion vertical even if the object is tilted.
  transform().translate(Vec3::up() * (direction * MoveSpeed * engine().time().deltaTime()),
                        Space::World);
}

}  // namespace hs::game
