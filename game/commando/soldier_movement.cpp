#include "game/commando/soldier_movement.h"

namespace hs::game {

namespace {
// Half the figure's width: how close its centre comes to a wall.
constexpr float kBodyRadius = 0.35f;
}  // namespace

void SoldierMovement::update() {
  auto& input = engine().input();
  float dt = engine().time().deltaTime();
  float turn = input.getAxis("Horizontal") * turnSpeed * dt;
  if (turn != 0) transform().rotate({0, turn, 0}, Space::World);
  Vec3 ahead = transform().forward();
  ahead.y = 0;
  float step = input.getAxis("Vertical") * moveSpeed * dt;
  if (step != 0)
    transform().translate(
        engine().physics().slide(transform().position(), kBodyRadius, ahead * step), Space::World);
}

}  // namespace hs::game
