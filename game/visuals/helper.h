// The guide marker: stays upright, points at the parking place and hides for
// good once the player is within `DistanceToHide` of it. Not used in the garage.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class Helper : public Component {
 public:
  static constexpr float kStartDelay = 0.02f;

  Ref<GameObject> Target;
  float DistanceToHide = 0;
  bool Started = false;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<Helper>& t) {
    t.field("Target", &Helper::Target)
        .field("DistanceToHide", &Helper::DistanceToHide)
        .field("Started", &Helper::Started);
  }

 private:
  Routine begin();
  void hide();
};

}  // namespace hs::game
