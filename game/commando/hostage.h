// A hostage: once the player has reached it (its MissionTask on the same
// object is done) it follows the player along the navigation mesh, keeping a
// few metres behind; told to board the helicopter, it walks to the door and
// climbs in (leaves the scene).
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
  // Where it is walking to board, once told to; empty until then.
  Ref<GameObject> boardingPoint;
  bool boarded = false;

  void update() override;

  // Walks to `door` and climbs in there.
  void Board(const Ref<GameObject>& door);

  static void reflect(TypeBuilder<Hostage>& t) {
    t.field("followDistance", &Hostage::followDistance)
        .field("moveSpeed", &Hostage::moveSpeed)
        .field("following", &Hostage::following)
        .field("boardingPoint", &Hostage::boardingPoint)
        .field("boarded", &Hostage::boarded);
  }

 private:
  // The goal of this frame's walk: the boarding point, else the soldier.
  const GameObject* leader() const;
  void boardWhenAt(Vec3 door);

  RouteWalker walker_;
};

}  // namespace hs::game
