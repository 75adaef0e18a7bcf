#include "game/visuals/spinners.h"

namespace hs::game {

void Rotate::start() {
  angle = transform().eulerAngles();
}

void Rotate::update() {
  angle.y += engine().time().deltaTime() * kDegreesPerSecond;
  transform().setEulerAngles(angle);
}

void RotateAround::update() {
  transform().rotate(Vec3{0, Speed * engine().time().deltaTime(), 0}, Space::World);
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
  transform().translate(Vec3::up() * (direction * MoveSpeed * engine().time().deltaTime()),
                        Space::World);
}

}  // namespace hs::game
