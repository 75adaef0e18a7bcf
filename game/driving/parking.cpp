/*
 * Turns two occupancy flags into one timed parking hold. The trigger volumes set t1 and t2 on the
 * bay, and each frame the bay either advances the hold, when both are set, or resets it. The first
 * held frame also schedules the vehicle freeze, the completion and a finishing routine, so leaving
 * early has to undo these along with the mass and brake changes. Completion goes to GameManager,
 * after which the per-frame step is idle.
 */
#include "game/driving/parking.h"

#include <cmath>

#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/game_manager.h"
#include "game/driving/trailer.h"
#include "game/driving/vehicle_lookup.h"

namespace hs::game {

namespace {

constexpr float kHoldSeconds = 4;
constexpr float kFreezeDelay = 1;
constexpr float kCanvasSearchDelay = 0.03f;
constexpr float kFindTruckDelay = 2;
constexpr float kParkedMass = 50000;
constexpr std::size_t kMarkingParentChild = 0;
constexpr std::size_t kMarkingChild = 2;
constexpr const char* kVehicleCanvasTag = "vehicleCanvas";

bool isVehicleOrTrailer(const Collider& other) {
  const GameObject& object = other.gameObject();
  return object.compareTag("Player") || object.compareTag("Trailer");
}

}  // namespace

void ParkingManager::reflect(TypeBuilder<ParkingManager>& t) {
  // The op names findTruck, kinemate and complete are also the strings passed to invoke and
  // cancelInvoke below, so a rename has to change both places.
  t.field("t1", &ParkingManager::t1)
      .field("t2", &ParkingManager::t2)
      .field("FinishMenu", &ParkingManager::FinishMenu)
      .field("TimerCountMen", &ParkingManager::TimerCountMen)
      .field("CountDownText", &ParkingManager::CountDownText)
      .field("Controller", &ParkingManager::Controller)
      .field("isFinish", &ParkingManager::isFinish)
      .field("FinisheD", &ParkingManager::FinisheD)
      .field("Score", &ParkingManager::Score)
      .field("canLoadinnn", &ParkingManager::canLoadinnn)
      .field("endTime", &ParkingManager::endTime)
      .field("ParkRenderer", &ParkingManager::ParkRenderer)
      .field("timeLimit", &ParkingManager::timeLimit)
      .field("VehcleParked", &ParkingManager::VehcleParked)
      .field("vehicleCanvas", &ParkingManager::vehicleCanvas)
      .op("findTruck", &ParkingManager::findTruck)
      .op("kinemate", &ParkingManager::kinemate)
      .op("complete", &ParkingManager::complete);
}

void ParkingManager::start() {
  endTime = now() + kHoldSeconds;
  setLabel(CountDownText, "3");
  startRoutine(findVehicleCanvas());
}

Routine ParkingManager::findVehicleCanvas() {
  co_await waitSeconds(kCanvasSearchDelay);
  vehicleCanvas = engine().findWithTag(kVehicleCanvasTag);
  // The two waits add up to about 2.03 s after start. Until then Controller may be empty, which is
  // why its users test it first.
  invoke("findTruck", kFindTruckDelay);
}

void ParkingManager::update() {
  if (FinisheD || VehcleParked) return;
  if (t1 && t2)
    holdStep();
  else
    waitStep();
}

void ParkingManager::holdStep() {
  if (!isFinish) beginHold();
  if (auto* vehicle = Controller.get()) vehicle->handbrakeInput = 1;
  setShown(vehicleCanvas, false);
  if (auto* body = vehicleBody()) {
    // This runs on every held frame, so the mass is saved only once; saving again would store the
    // parked mass and lose the real one that cancelHold restores.
    if (!massBeforeHold_) massBeforeHold_ = body->mass;
    body->mass = kParkedMass;
  }
  if (auto* marking = ParkRenderer.get()) marking->material().color = Color::green();
  isFinish = true;
  if (canLoadinnn) {
    setShown(TimerCountMen, true);
    setShown(CountDownText, true);
  }
  // waitStep last renewed endTime in the frame before the hold, so slightly under 4 s are left at
  // first and truncation shows 3. With 1.2 s left it shows 1, and with 0.9 s left it gives 0, so
  // completion comes just over 3 s into the hold.
  const float left = std::trunc(endTime - now());
  const int count = left > 0 ? static_cast<int>(left) : 0;
  setLabel(CountDownText, std::to_string(count));
  if (count == 0) complete();
}

void ParkingManager::waitStep() {
  // The cancel depends on isFinish still being true from the last held frame, so it must come
  // before the flag is cleared.
  if (isFinish) cancelHold();
  setShown(TimerCountMen, false);
  isFinish = false;
  endTime = now() + kHoldSeconds;
  if (auto* marking = ParkRenderer.get()) marking->material().color = Color::red();
}

void ParkingManager::beginHold() {
  ++hold_;
  invoke("kinemate", kFreezeDelay);
  invoke("complete", kHoldSeconds);
  startRoutine(CheckTimeToFinisheD(hold_));
}

void ParkingManager::cancelHold() {
  // Changing the number retires the waiting routine, which cancelInvoke is not used for. A hold
  // started as 1 becomes 2 here and the next one starts as 3, so the routine holding 1 ends
  // without effect.
  ++hold_;
  cancelInvoke("kinemate");
  cancelInvoke("complete");
  if (auto* body = vehicleBody()) {
    if (massBeforeHold_) body->mass = *massBeforeHold_;
    if (frozeVehicle_) body->isKinematic = false;
  }
  massBeforeHold_.reset();
  frozeVehicle_ = false;
  if (auto* vehicle = Controller.get()) vehicle->handbrakeInput = 0;
  setShown(vehicleCanvas, true);
}

Routine ParkingManager::CheckTimeToFinisheD(int hold) {
  co_await waitSeconds(kHoldSeconds);
  if (hold != hold_ || !isFinish) co_return;
  if (!Score) {
    FinisheD = true;
    Score = true;
    if (auto* vehicle = Controller.get()) {
      vehicle->brakeInput = 1;
      vehicle->killEngine();
      vehicle->setPlayerInput(false);
      vehicle->handbrakeInput = 1;
    }
    setShown(vehicleCanvas, false);
    GameObject* markingParent = gameObject().child(kMarkingParentChild);
    if (GameObject* marking = markingParent ? markingParent->child(kMarkingChild) : nullptr)
      marking->setActive(false);
  }
  VehcleParked = true;
}

void ParkingManager::findTruck() {
  GameObject* truck = currentVehicle();
  Controller = truck ? truck->getComponent<VehicleController>() : nullptr;
}

void ParkingManager::kinemate() {
  if (auto* body = vehicleBody()) {
    body->isKinematic = true;
    frozeVehicle_ = true;
  }
}

void ParkingManager::complete() {
  // Both the zero count and the scheduled call lead here. The flag is set before the level is
  // told, so whichever comes second does nothing.
  if (FinisheD) return;
  FinisheD = true;
  if (auto* controller = GameManager::instance.get()) controller->levelComplete();
}

Rigidbody* ParkingManager::vehicleBody() const {
  const auto* vehicle = Controller.get();
  return vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
}

float ParkingManager::now() const {
  return static_cast<float>(engine().time().time());
}

void ParkingTrigger::reflect(TypeBuilder<ParkingTrigger>& t) {
  t.field("tNum", &ParkingTrigger::tNum)
      .field("warning", &ParkingTrigger::warning)
      .field("tManager", &ParkingTrigger::tManager);
}

void ParkingTrigger::onTriggerStay(Collider& other) {
  if (!isVehicleOrTrailer(other)) return;
  // Stay is handled rather than enter, so a trailer that gets hitched while already inside the bay
  // still counts.
  const auto* hitch = ZodeRedozJoint::instance.get();
  if (hitch && hitch->attached)
    setOccupied(true);
  else
    setShown(warning, true);
}

void ParkingTrigger::onTriggerExit(Collider& other) {
  // Either object leaving clears the flag, even if the other is still inside; that one's next stay
  // event sets it again while the trailer is hitched.
  if (isVehicleOrTrailer(other)) setOccupied(false);
}

void ParkingTrigger::setOccupied(bool occupied) {
  auto* bay = tManager.get();
  if (!bay) return;
  if (tNum == 1) bay->t1 = occupied;
  if (tNum == 2) bay->t2 = occupied;
}

void ParkingManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("TimerCountMen", TimerCountMen, problems);
  reportUnset("CountDownText", CountDownText, problems);
  reportUnset("ParkRenderer", ParkRenderer, problems);
}

void ParkingTrigger::checkData(std::vector<std::string>& problems) const {
  reportUnset("warning", warning, problems);
  reportUnset("tManager", tManager, problems);
}

}  // namespace hs::game
