// The results on the level-complete panel: the stars of the clock's
// givingStars (popping in one after another), the time left and the cash the
// level paid. Sits on an object that is active from the scene's start (it
// notes the cash balance then) and fills the panel when the panel shows.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace hs::game {

class LevelResults : public Component {
 public:
  // The level-complete panel (the controller's levelCompleteMenu).
  Ref<GameObject> panel;
  // The star slots in order; slot n shows `earnedStar` when n < the stars earned.
  std::vector<Ref<Image>> stars;
  Ref<Texture> earnedStar;
  Ref<Texture> missedStar;
  Ref<Text> timeText;
  Ref<Text> rewardText;
  // Seconds between the stars popping in, and the length of each pop (real time).
  float starInterval = 0.3f;
  float popSeconds = 0.35f;

  static void reflect(TypeBuilder<LevelResults>& t);

  void start() override;
  void lateUpdate() override;

  // Stars earned, as the clock rates the time left (0 without a clock).
  int earnedStars() const;

 private:
  void fill();
  void animateStars(double now);

  int startingCash_ = 0;
  bool filled_ = false;
  double shownAt_ = 0;
};

}  // namespace hs::game
