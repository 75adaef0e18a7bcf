/*
 * Adds up keyboard and walk pad input each frame, turns the figure, then moves it through the
 * physics slide.
 */
#include "game/commando/soldier_movement.h"

#include <algorithm>

#include "game/commando/walk_pad.h"

namespace hs::game {

namespace {
// Half the figure's width: how close its centre comes to a wall.
constexpr float kBodyRadius = 0.35f;
}  // namespace

void SoldierMovement::update() {
  auto& input = engine().input();
  float dt = engine().time().deltaTime();
  auto* pad = WalkPad::instance.get();
  float turn = input.getAxis("Horizontal") * turnSpeed * dt;
  if (pad) turn += pad->takeTurn(turnSpeed * dt);
  if (turn != 0) transform().rotate({0, turn, 0}, Space::World);
  // Read after the rotation, so the step follows the new heading.
  Vec3 ahead = transform().forward();
  ahead.y = 0;
  float walk = input.getAxis("Vertical") + (pad ? static_cast<float>(pad->walk) : 0.0f);
  // Key and pad together give 2, clamped to 1: at speed 5 and 0.02 s the step is 0.1.
  float step = std::clamp(walk, -1.0f, 1.0f) * moveSpeed * dt;
  if (step != 0)
    transform().translate(
        engine().physics().slide(transform().position(), kBodyRadius, ahead * step), Space::World);
}

}  // namespace hs::game
