// Putting a stuck vehicle back on the road: to the level's spawn point, or,
// once the trailer is hitched, to the last checkpoint driven through.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class checkPointgeter;

class resetPlayer : public Component {
 public:
  // The last checkpoint entered; empty until one is.
  Ref<GameObject> currentCheckPoint;
  Ref<GameObject> currentPlayer;
  Ref<checkPointgeter> checkpointergetter;

  static void reflect(TypeBuilder<resetPlayer>& t);

  void start() override;

  void getCurrentTruck();
  void resetMe();
};

// The reset button's target, filled in by resetPlayer 0.5 s after start.
class checkPointgeter : public Component {
 public:
  Ref<resetPlayer> resetPlayr;

  static void reflect(TypeBuilder<checkPointgeter>& t);

  void resetMe();
};

class iAmCheckPoint : public Component {
 public:
  Ref<resetPlayer> mReset;

  static void reflect(TypeBuilder<iAmCheckPoint>& t);

  void onTriggerEnter(Collider& other) override;
};

}  // namespace hs::game
