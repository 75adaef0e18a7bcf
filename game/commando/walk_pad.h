// The on-screen walking control of a touch player: arrow buttons that set the
// soldier walking (tap up to walk forward, down to stop or walk back) and turn
// it a quarter of the way round to either side, a step per tap. The keyboard's
// axes add to it (SoldierMovement).
#pragma once

#include "platform/engine.h"

namespace hs::game {

class WalkPad : public Component {
 public:
  static inline Ref<WalkPad> instance;

  // -1 walking back, 0 standing, 1 walking forward.
  int walk = 0;
  // Degrees one tap of a turn arrow turns the soldier.
  float turnStep = 45;
  // Degrees of turning still to do: positive to the right.
  float turnLeft = 0;

  void awake() override;

  void Forward();
  void Back();
  void TurnLeft();
  void TurnRight();
  // Standing still, no turn pending.
  void Stop();
  // The part of the pending turn done in a frame that may turn `most` degrees.
  float takeTurn(float most);

  static void reflect(TypeBuilder<WalkPad>& t);
};

}  // namespace hs::game
