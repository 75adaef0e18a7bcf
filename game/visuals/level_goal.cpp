#include "game/visuals/level_goal.h"

#include <cmath>

#include "game/driving/destination.h"
#include "game/driving/parking.h"
#include "game/driving/trailer.h"
#include "game/passengers/ambulance.h"
#include "game/passengers/bus_stop.h"

namespace hs::game {

namespace {

// Finds the first live detector of type T that is not done among the
// components it is shown, in order. Matched by the registered type (a pointer compare; the
// scene walk meets every component), or by the C++ type when T is not
// registered.
template <class T, class Done>
class FirstLive {
 public:
  explicit FirstLive(Done done) : registered_(findRegisteredType(typeid(T))), done_(done) {}

  void see(Component& component) {
    if (found_) return;
    if (T* detector = as(component); detector && detector->enabled() && !done_(*detector))
      found_ = &detector->gameObject();
  }
  GameObject* found() const { return found_; }

 private:
  T* as(Component& component) const {
    if (!registered_) return dynamic_cast<T*>(&component);
    return component.type() == registered_ ? static_cast<T*>(&component) : nullptr;
  }

  const TypeInfo* registered_;
  Done done_;
  GameObject* found_ = nullptr;
};

template <class T, class Done>
FirstLive<T, Done> firstLive(Done done) {
  return FirstLive<T, Done>(done);
}

// The first live detector of each kind in scene order, found in one walk over the scene.
struct LiveDetectors {
  GameObject* bay = nullptr;
  GameObject* pickUp = nullptr;
  GameObject* busStop = nullptr;
  GameObject* endPoint = nullptr;
  GameObject* destination = nullptr;

  explicit LiveDetectors(const Engine& engine) {
    auto bays = firstLive<ParkingManager>([](auto& d) { return d.FinisheD; });
    auto pickUps = firstLive<amublancePark>([](auto& d) { return d.park; });
    auto busStops = firstLive<parkManager>([](auto& d) { return d.park; });
    auto endPoints = firstLive<levelEndPoint>([](auto& d) { return d.park; });
    auto destinations = firstLive<DestinationManager>([](auto&) { return false; });
    engine.forEachObject([&](GameObject& object) {
      if (!object.activeInHierarchy()) return;
      for (const auto& component : object.components()) {
        bays.see(*component);
        pickUps.see(*component);
        busStops.see(*component);
        endPoints.see(*component);
        destinations.see(*component);
      }
    });
    bay = bays.found();
    pickUp = pickUps.found();
    busStop = busStops.found();
    endPoint = endPoints.found();
    destination = destinations.found();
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
