#include "game/commando/soldier_movement.h"

namespace hs::game {

void SoldierMovement::update() {
  auto& input = engine().input();
  float dt = engine().time().deltaTime();
  float turn = input.getAxis("Horizontal") * turnSpeed * dt;
  if (turn != 0) transform().rotate({0, turn, 0}, Space::World);
  Vec3 ahead = transform().forward();
  ahead.y = 0;
  float step = input.getAxis("Vertical") * moveSpeed * dt;
  if (step != 0) transform().translate(ahead * step, Space::World);
}

}  // namespace hs::game
