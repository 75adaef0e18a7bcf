/*
 * Moves a passenger along the bus's waypoints according to its state. start applies the initial
 * state and, a second later, waypoit fetches the paths and seats of the current vehicle. Each
 * update then picks the movement from the doors, myState, arrived, drop and the tag, and ends by
 * deriving speed, flags and animation from myState. Trigger volumes change those inputs from
 * outside, so update itself never advances pointIndex or seats anyone.
 */
#include "game/passengers/passenger.h"

#include "game/core/checked.h"
#include "game/driving/vehicle_lookup.h"
#include "game/passengers/bus_stop.h"
#include "game/passengers/mission_helpers.h"

namespace hs::game {

namespace {
constexpr float kWaypointLookupDelay = 1;
constexpr const char* kDropTag = "drop";
constexpr const char* kOutTag = "change";

// Counts as closed when there is no gateManager.
bool doorsOpen() {
  const auto* doors = gateManager::instance.get();
  return doors && doors->open;
}
}  // namespace

void myWayPoints::reflect(TypeBuilder<myWayPoints>& t) {
  t.field("allWayPoints", &myWayPoints::allWayPoints)
      .field("dropWayPoints", &myWayPoints::dropWayPoints)
      .staticField("instance", &myWayPoints::instance);
}

void myWayPoints::awake() {
  instance = this;
}

void manController::reflect(TypeBuilder<manController>& t) {
  t.field("myState", &manController::myState)
      .field("moveSpeed", &manController::moveSpeed)
      .field("direction", &manController::direction)
      .field("walk", &manController::walk)
      .field("idle", &manController::idle)
      .field("sit", &manController::sit)
      .field("mySpeed", &manController::mySpeed)
      .field("myAnim", &manController::myAnim)
      .field("busWayPoint", &manController::busWayPoint)
      .field("pointIndex", &manController::pointIndex)
      .field("mySeatIndex", &manController::mySeatIndex)
      .field("seats", &manController::seats)
      .field("myPickPoint", &manController::myPickPoint)
      .field("myDropPoint", &manController::myDropPoint)
      .field("arrived", &manController::arrived)
      .field("drop", &manController::drop)
      .op("iAmDoing", &manController::iAmDoing)
      .op("waypoit", &manController::waypoit);
}

void manController::start() {
  iAmDoing(myState);
  invoke("waypoit", kWaypointLookupDelay);
}

void manController::update() {
  // Null until waypoit has found a vehicle with waypoints; boarding and the walk to the seat wait
  // for it.
  const myWayPoints* paths = busWayPoint.get();
  if (doorsOpen()) {
    if (myState == state::walk && !arrived) {
      if (paths) {
        step();
        face(waypoint(paths->allWayPoints));
      }
      engine().log().info("1");
    } else if (paths && arrived && !drop) {
      // At the end of the boarding path the passenger heads for its own seat, the child
      // mySeatIndex of seats, until pleaseSit sets drop.
      step();
      face(childAt(seats.get(), mySeatIndex));
      engine().log().info("2");
    }
  }
  const GameObject& self = gameObject();
  // A passenger still tagged for boarding fails this test, so a walking state alone doesn't put it
  // on the leaving path.
  if (myState == state::walk && (self.compareTag(kDropTag) || self.compareTag(kOutTag))) {
    engine().log().info("3");
    if (drop) {
      step();
      if (paths) face(waypoint(paths->dropWayPoints));
      engine().log().info("4");
    }
  }
  // Comes after the movement, so a passenger just set walking from idle takes its first step at
  // speed 0 and moves from the next frame on.
  iAmDoing(myState);
}

void manController::iAmDoing(state next) {
  switch (next) {
    case state::walk:
      setMirrors(true, false, false, moveSpeed, "walk");
      break;
    case state::sit:
      setMirrors(false, true, false, 0, "sit");
      break;
    case state::idle:
      setMirrors(false, false, true, 0, "idle");
      break;
  }
}

// Without a current vehicle both fields stay as they were. The seat container is expected as the
// first child of the vehicle's first child.
void manController::waypoit() {
  GameObject* vehicle = currentVehicle();
  if (!vehicle) return;
  busWayPoint = vehicle->getComponent<myWayPoints>();
  seats = childAt(childAt(vehicle, 0), 0);
}

void manController::step() {
  transform().translate(direction * (mySpeed * engine().time().deltaTime()), Space::Self);
}

// Called after step, so the new heading takes effect with the next step. Without a target the
// passenger keeps its heading.
void manController::face(const GameObject* target) {
  if (target) transform().lookAt(target->transform().position());
}

// Gives null when the path has no entry at pointIndex or its object is gone.
GameObject* manController::waypoint(const std::vector<Ref<GameObject>>& path) const {
  const Ref<GameObject>* entry = at(path, pointIndex);
  return entry ? entry->get() : nullptr;
}

void manController::setMirrors(bool walking, bool sitting, bool idling, float speed,
                               const char* animation) {
  walk = walking;
  sit = sitting;
  idle = idling;
  mySpeed = speed;
  if (auto* animator = myAnim.get()) animator->play(animation);
}

}  // namespace hs::game
