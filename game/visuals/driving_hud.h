// The driving HUD: speedometer, arrow to the goal, the objective line and the
// bay's hold count. Each finds what it shows at run time (the vehicle
// package's player vehicle, the level's current goal, the level controller),
// so the HUD prefabs drop into a driving scene without wiring.
#pragma once

#include <string>

#include "game/visuals/level_goal.h"
#include "platform/engine.h"

namespace hs::game {

// Shows the player vehicle's speed in km/h as digits and a needle on a dial.
class Speedometer : public Component {
 public:
  // The needle picture, turned about its centre: `needleStart` degrees (counter-
  // clockwise from straight up) at 0 km/h, swinging clockwise by `needleSweep`
  // degrees up to `maxSpeed`.
  Ref<GameObject> needle;
  Ref<Text> readout;
  float maxSpeed = 160;
  float needleStart = 135;
  float needleSweep = 270;

  static void reflect(TypeBuilder<Speedometer>& t);

  void lateUpdate() override;

  // The needle's z rotation for `speed` km/h (clamped to 0…maxSpeed).
  float needleAngle(float speed) const;
};

// Turns its object to point from the player's vehicle toward the current goal,
// relative to the way the vehicle faces (straight up = ahead), and shows the
// distance in metres. Hidden (its `arrow` and `distance` objects) without a goal.
class GoalArrow : public Component {
 public:
  Ref<GameObject> arrow;
  Ref<Text> distance;

  static void reflect(TypeBuilder<GoalArrow>& t);

  void lateUpdate() override;

 private:
  GoalTracker goals_;
};

// The running level's objective (levelAlmanac) as one line of the HUD, shown
// once the objective panel has been dismissed and hidden while time is frozen
// (pause, results: their panels take the screen).
class ObjectiveLine : public Component {
 public:
  Ref<Text> line;

  static void reflect(TypeBuilder<ObjectiveLine>& t);

  void lateUpdate() override;
};

// On the bay's count display: shows the count big and popping on each new
// number, and hides the display once the count has run out (no "0" left under
// the results).
class BayCountdown : public Component {
 public:
  Ref<Text> count;
  // Scale of the number just after it changes, easing back to 1 over popSeconds.
  float popScale = 1.6f;
  float popSeconds = 0.35f;

  static void reflect(TypeBuilder<BayCountdown>& t);

  void onEnable() override;
  void lateUpdate() override;

 private:
  std::string shown_;
  double changedAt_ = 0;
};

}  // namespace hs::game
