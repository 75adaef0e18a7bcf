// The place the player is driving to in the running driving level: the bay
// (the trailer's coupling while it is not hitched), the destination, the end
// point, the next pick-up or the next bus stop, whichever the level uses and
// has not reached yet.
#pragma once

#include "platform/engine.h"

namespace hs::game {

// The current goal, found across the scene: the first live goal detector
// (active in hierarchy and not yet done) in scene order, or nullptr.
GameObject* findCurrentGoal(const Engine& engine);

// Compass heading of a ground direction in degrees: 0 along +z, 90 along +x.
float compassHeading(Vec3 direction);

// Keeps the current goal for the HUD, looking again at most every
// kRefreshSeconds of real time (goals change only at pick-ups and stops).
class GoalTracker {
 public:
  static constexpr float kRefreshSeconds = 0.25f;

  // The goal as of the last look; looks again when due. `now` is unscaled time.
  GameObject* goal(const Engine& engine, double now);

 private:
  Ref<GameObject> goal_;
  double nextLook_ = -1;
};

}  // namespace hs::game
