// Traffic vehicles and walkers on waypoint paths that stop while something
// stands in front of them.
#pragma once

#include "platform/engine.h"
#include "platform/waypoints.h"

namespace hs::game {

// On the stop volume in front of a traffic vehicle: halts it and sounds the
// horn once per blockage while the player or other traffic is inside.
class TrafficAI : public Component {
 public:
  Ref<PathFollower> path;
  // The cruising speed restored when the way is clear.
  float speed = 0;
  Ref<AudioSource> hornSound;
  // The horn has sounded since the last restart.
  bool horn = false;

  static void reflect(TypeBuilder<TrafficAI>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

// A walker that slows to stopSpeed while the player is in its volume.
class controller : public Component {
 public:
  Ref<PathFollower> mMove;
  float stopSpeed = 0;
  float moveSpeed = 0;

  static void reflect(TypeBuilder<controller>& t);

  void start() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace hs::game
