#include "game/visuals/level_goal.h"

#include <cmath>

#include "game/driving/destination.h"
#include "game/driving/parking.h"
#include "game/driving/trailer.h"
#include "game/passengers/ambulance.h"
#include "game/passengers/bus_stop.h"

namespace hs::game {

namespace {

// The first detector of type T that is live and not done, as its object.
template <class T, class Done>
GameObject* firstLive(const Engine& engine, Done done) {
  for (T* detector : engine.findObjectsOfType<T>())
    if (detector->enabled() && !done(*detector)) return &detector->gameObject();
  return nullptr;
}

// A bay takes a hitched trailer: until it is hitched, the trailer's coupling comes first.
ZodeRedozJoint* trailerToHitch() {
  ZodeRedozJoint* hitch = ZodeRedozJoint::instance.get();
  return hitch && !hitch->attached && hitch->gameObject().activeInHierarchy() ? hitch : nullptr;
}

}  // namespace

GameObject* findCurrentGoal(const Engine& engine) {
  if (auto* bay = firstLive<ParkingManager>(engine, [](auto& d) { return d.FinisheD; })) {
    ZodeRedozJoint* hitch = trailerToHitch();
    return hitch ? &hitch->gameObject() : bay;
  }
  if (auto* place = firstLive<amublancePark>(engine, [](auto& d) { return d.park; })) return place;
  if (auto* stop = firstLive<parkManager>(engine, [](auto& d) { return d.park; })) return stop;
  if (auto* end = firstLive<levelEndPoint>(engine, [](auto& d) { return d.park; })) return end;
  return firstLive<DestinationManager>(engine, [](auto&) { return false; });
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
