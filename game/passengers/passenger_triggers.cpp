/*
 * Trigger volumes that carry a passenger through boarding, sitting and leaving by changing its
 * pointIndex, flags and tag. The index changers advance it one waypoint at a time, pleaseSit seats
 * it and resets the index for the leaving path, and the count-out triggers raise the drops of its
 * stop. manController::update reads the result each frame, while activeBus uses the counts to
 * bring back the door button.
 */
#include "game/passengers/passenger_triggers.h"

#include "game/driving/vehicle_lookup.h"
#include "game/passengers/bus_stop.h"
#include "game/passengers/passenger.h"

namespace hs::game {

namespace {
constexpr const char* kBoardingTag = "pick";
constexpr const char* kSeatedTag = "drop";
constexpr const char* kOutTag = "change";

// The passenger on the entering collider's object when its tag is `tag`.
manController* passengerTagged(const Collider& other, const std::string& tag) {
  const GameObject& entering = other.gameObject();
  return entering.compareTag(tag) ? entering.getComponent<manController>() : nullptr;
}

// Moves the passenger to waypoint `next`; past the end of the boarding path it has arrived.
void advance(manController& passenger, int next) {
  // With three boarding waypoints, next 2 selects the last one and next 3 marks the passenger as
  // arrived. Without a myWayPoints instance the index still moves but arrived stays as it was.
  passenger.pointIndex = next;
  const auto* paths = myWayPoints::instance.get();
  if (paths && static_cast<std::size_t>(next) >= paths->allWayPoints.size())
    passenger.arrived = true;
}

// Logs a matching tag, as the count-out triggers do.
bool logIfTagged(Engine& engine, const Collider& other, const std::string& tag) {
  if (!other.gameObject().compareTag(tag)) return false;
  engine.log().info(tag);
  return true;
}
}  // namespace

void indexChanger::reflect(TypeBuilder<indexChanger>& t) {
  t.field("index", &indexChanger::index)
      .field("myTag", &indexChanger::myTag)
      .field("thisIsDroper", &indexChanger::thisIsDroper)
      .field("controller", &indexChanger::controller)
      .op("changeTag", &indexChanger::changeTag);
}

void indexChanger::onTriggerEnter(Collider& other) {
  manController* passenger = passengerTagged(other, myTag);
  if (!passenger) return;
  controller = passenger;
  // Only the passenger heading for this waypoint advances: with index 1, one at 1 goes on to 2,
  // and one at 0 or 2 is left alone. This also makes a second entry harmless.
  if (passenger->pointIndex != index) return;
  advance(*passenger, passenger->pointIndex + 1);
  if (thisIsDroper) changeTag();
}

// Works on the passenger stored by onTriggerEnter. The new tag still satisfies the leaving test in
// manController::update, so the passenger walks on after being counted.
void indexChanger::changeTag() {
  manController* passenger = controller.get();
  if (!passenger) return;
  passenger->gameObject().setTag(kOutTag);
  if (auto* stop = passenger->myDropPoint.get()) {
    // The count goes up before activeBus compares it, otherwise the last passenger out would not
    // bring the button back.
    ++stop->drops;
    stop->activeBus();
  }
}

void dropIndexChanger::reflect(TypeBuilder<dropIndexChanger>& t) {
  t.field("index", &dropIndexChanger::index).field("myTag", &dropIndexChanger::myTag);
}

// The tag is logged before the passenger and its index are checked, so a log entry doesn't mean
// that anyone advanced.
void dropIndexChanger::onTriggerEnter(Collider& other) {
  if (!logIfTagged(engine(), other, myTag)) return;
  auto* passenger = other.gameObject().getComponent<manController>();
  if (passenger && passenger->pointIndex == index) advance(*passenger, index + 1);
}

void pleaseSit::onTriggerEnter(Collider& other) {
  const auto* doors = gateManager::instance.get();
  if (!doors || !doors->open) return;
  manController* passenger = passengerTagged(other, kBoardingTag);
  if (!passenger) return;
  GameObject& figure = passenger->gameObject();
  // Placed on the seat first and then made its child, so the passenger rides along with it.
  figure.transform().setPosition(transform().position());
  figure.transform().setRotation(transform().rotation());
  figure.setParent(&gameObject());
  passenger->myState = state::sit;
  // drop ends the walk towards the seat and is required later for leaving; index 0 makes the
  // leaving path start at its first waypoint.
  passenger->drop = true;
  passenger->pointIndex = 0;
  if (auto* stop = passenger->myPickPoint.get()) {
    // Held at 0 because activeBus tests for exactly 0, and a negative count would keep the button
    // hidden.
    if (--stop->myPassanger < 0) stop->myPassanger = 0;
    stop->activeBus();
  }
  // Without the boarding tag, the passenger is ignored by this trigger from now on.
  figure.setTag(kSeatedTag);
}

void droped::reflect(TypeBuilder<droped>& t) {
  t.field("myTag", &droped::myTag);
}

// Leaves the tag unchanged; a passenger without a myDropPoint is logged but not counted.
void droped::onTriggerEnter(Collider& other) {
  if (!logIfTagged(engine(), other, myTag)) return;
  if (auto* passenger = other.gameObject().getComponent<manController>())
    if (auto* stop = passenger->myDropPoint.get()) ++stop->drops;
}

void destroyMan::reflect(TypeBuilder<destroyMan>& t) {
  t.field("myTag", &destroyMan::myTag);
}

// Needs both the tag and a manController, so other objects with the same tag are kept.
void destroyMan::onTriggerEnter(Collider& other) {
  if (manController* passenger = passengerTagged(other, myTag))
    engine().destroy(passenger->gameObject());
}

// Attaches once, to the vehicle that is current at start; without one the object keeps its parent.
void iamchildof::start() {
  if (GameObject* vehicle = currentVehicle()) gameObject().setParent(vehicle);
}

}  // namespace hs::game
