#include "game/visuals/level_goal.h"

#include <cmath>

#include "game/driving/destination.h"
#include "game/driving/parking.h"
#include "game/driving/trailer.h"
#include "game/passengers/ambulance.h"
#include "game/passengers/bus_stop.h"

namespace hs::game {

namespace {

// Keeps `component` in `first` when none is kept yet and it is a live detector
// of type T that is not done.
template <class T, class Done>
void keepFirstLive(GameObject*& first, Component& component, Done done) {
  if (first) return;
  if (auto* detector = dynamic_cast<T*>(&component);
      detector && detector->enabled() && !done(*detector))
    first = &detector->gameObject();
}

// The first live detector of each kind in scene order, found in one walk over the scene.
struct LiveDetectors {
  GameObject* bay = nullptr;
  GameObject* pickUp = nullptr;
  GameObject* busStop = nullptr;
  GameObject* endPoint = nullptr;
  GameObject* destination = nullptr;

  explicit LiveDetectors(const Engine& engine) {
    engine.forEachObject([&](GameObject& object) {
      if (!object.activeInHierarchy()) return;
      for (const auto& component : object.components()) {
        keepFirstLive<ParkingManager>(bay, *component, [](auto& d) { return d.FinisheD; });
        keepFirstLive<amublancePark>(pickUp, *component, [](auto& d) { return d.park; });
        keepFirstLive<parkManager>(busStop, *component, [](auto& d) { return d.park; });
        keepFirstLive<levelEndPoint>(endPoint, *component, [](auto& d) { return d.park; });
        keepFirstLive<DestinationManager>(destination, *component, [](auto&) { return false; });
      }
    });
  }
};

// A bay takes a hitched trailer: until it is hitched, the trailer's coupling comes first.
ZodeRedozJoint* trailerToHitch() {
  ZodeRedozJoint* hitch = ZodeRedozJoint::instance.get();
  return hitch && !hitch->attached && hitch->gameObject().activeInHierarchy() ? hitch : nullptr;
}

}  // namespace

GameObject* findCurrentGoal(const Engine& engine) {
  const LiveDetectors live(engine);
  if (live.bay) {
    ZodeRedozJoint* hitch = trailerToHitch();
    return hitch ? &hitch->gameObject() : live.bay;
  }
  if (live.pickUp) return live.pickUp;
  if (live.busStop) return live.busStop;
  return live.endPoint ? live.endPoint : live.destination;
}

float compassHeading(Vec3 direction) {
  return std::atan2(direction.x, direction.z) / kDegToRad;
}

GameObject* GoalTracker::goal(const Engine& engine, double now) {
  if (now >= nextLook_) {
    goal_ = findCurrentGoal(engine);
    nextLook_ = now + kRefreshSeconds;
  }
  return goal_.get();
}

}  // namespace hs::game
