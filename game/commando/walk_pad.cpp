/*
 * Taps only change two numbers, a walking direction and a stock of degrees to turn, and takeTurn
 * pays that stock out frame by frame to its caller.
 */
#include "game/commando/walk_pad.h"

#include <algorithm>

namespace hs::game {

void WalkPad::reflect(TypeBuilder<WalkPad>& t) {
  t.field("walk", &WalkPad::walk)
      .field("turnStep", &WalkPad::turnStep)
      .field("turnLeft", &WalkPad::turnLeft)
      .op("Forward", &WalkPad::Forward)
      .op("Back", &WalkPad::Back)
      .op("TurnLeft", &WalkPad::TurnLeft)
      .op("TurnRight", &WalkPad::TurnRight)
      .op("Stop", &WalkPad::Stop)
      .staticField("instance", &WalkPad::instance);
}

void WalkPad::awake() {
  instance = this;
}

void WalkPad::Forward() {
  walk = std::min(walk + 1, 1);
}

void WalkPad::Back() {
  walk = std::max(walk - 1, -1);
}

void WalkPad::TurnLeft() {
  turnLeft -= turnStep;
}

void WalkPad::TurnRight() {
  turnLeft += turnStep;
}

void WalkPad::Stop() {
  walk = 0;
  turnLeft = 0;
}

float WalkPad::takeTurn(float most) {
  // With 45 degrees pending and most at 20, three calls return 20, 20 and 5; most must not be
  // negative, or the clamp bounds would cross.
  float turn = std::clamp(turnLeft, -most, most);
  turnLeft -= turn;
  return turn;
}

}  // namespace hs::game
