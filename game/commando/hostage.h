// A hostage: once the player has reached it (its MissionTask on the same
// object is done) it follows the player along the navigation mesh, keeping a
// few metres behind.
#pragma once

#include "game/commando/mission_navigation.h"
#include "platform/engine.h"

namespace hs::game {

class Hostage : public Component {
 public:
  float followDistance = 2.5f;
  // Metres per second.
  float moveSpeed = 3.5f;
  bool following = false;

  void update() override;

  static void reflect(TypeBuilder<Hostage>& t) {
    t.field("followDistance", &Hostage::followDistance)
        .field("moveSpeed", &Hostage::moveSpeed)
        .field("following", &Hostage::following);
  }

 private:
  RouteWalker walker_;
};

}  // namespace hs::game
