/*
 * Makes one of six slots the player's vehicle and sets the touch-control mode. awake() settles
 * which slot is wanted, start() applies it, and switchManager() and the nowInP methods all end in
 * makeActive(). That method first hands the chosen object to the controller, cameras and maps and
 * then destroys the rest, so after a first choice the other slots have nothing left to offer.
 */
#include "game/driving/truck_switch_manager.h"

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/driving/level_almanac.h"

namespace hs::game {

namespace {
// These are positions in the vehicle's list of children, so reordering the children changes what
// currentBed and actionCamera refer to.
constexpr std::size_t kBedChild = 4;
constexpr std::size_t kActionCameraChild = 5;
constexpr std::size_t kControlModeCount = 3;
}  // namespace

void TruckSwitchManager::reflect(TypeBuilder<TruckSwitchManager>& t) {
  t.field("currentTruck", &TruckSwitchManager::currentTruck)
      .field("whichPlayer", &TruckSwitchManager::whichPlayer)
      .field("CarCam", &TruckSwitchManager::CarCam)
      .field("actionCamera", &TruckSwitchManager::actionCamera)
      .field("currentBed", &TruckSwitchManager::currentBed)
      .field("map", &TruckSwitchManager::map)
      .field("target", &TruckSwitchManager::target)
      .field("compassTaget", &TruckSwitchManager::compassTaget)
      .field("allOutLIne", &TruckSwitchManager::allOutLIne)
      .field("p1", &TruckSwitchManager::p1)
      .field("p2", &TruckSwitchManager::p2)
      .field("p3", &TruckSwitchManager::p3)
      .field("p4", &TruckSwitchManager::p4)
      .field("p5", &TruckSwitchManager::p5)
      .field("p6", &TruckSwitchManager::p6)
      .field("testing", &TruckSwitchManager::testing)
      .staticField("instance", &TruckSwitchManager::instance)
      .staticField("SELECTED_TRUCK", &TruckSwitchManager::SELECTED_TRUCK)
      .op("switchManager", &TruckSwitchManager::switchManager)
      .op("nowInP1", &TruckSwitchManager::nowInP1)
      .op("nowInP2", &TruckSwitchManager::nowInP2)
      .op("nowInP3", &TruckSwitchManager::nowInP3)
      .op("nowInP4", &TruckSwitchManager::nowInP4)
      .op("nowInP5", &TruckSwitchManager::nowInP5)
      .op("nowInP6", &TruckSwitchManager::nowInP6)
      .op("activatetruck", &TruckSwitchManager::activatetruck)
      .op("useBTNnow", &TruckSwitchManager::useBTNnow)
      .op("useStreeingNow", &TruckSwitchManager::useStreeingNow)
      .op("useTiltNow", &TruckSwitchManager::useTiltNow);
}

void TruckSwitchManager::awake() {
  instance = this;
  // Done in awake() because start() reads SELECTED_TRUCK. The value is static, so a testing choice
  // also stays in force after this scene.
  if (testing) SELECTED_TRUCK = whichPlayer;
}

void TruckSwitchManager::start() {
  switchManager(SELECTED_TRUCK);
  // Each start goes back to touch buttons, whatever mode was in use before.
  useBTNnow();
}

void TruckSwitchManager::checkData(std::vector<std::string>& problems) const {
  reportShortArray("allOutLIne", allOutLIne.size(), kControlModeCount, "control-mode buttons",
                   problems);
}

void TruckSwitchManager::switchManager(int levelNumber) {
  // makeActive() indexes without a check, so the range is enforced here: 0 to 5 pass, while -1 and
  // 6 return with nothing changed.
  if (levelNumber < 0 || levelNumber >= static_cast<int>(slots().size())) return;
  makeActive(static_cast<std::size_t>(levelNumber));
}

// The method names count from 1 and the slots from 0, so P1 is slot 0 and P6 is slot 5.
void TruckSwitchManager::nowInP1() {
  makeActive(0);
}
void TruckSwitchManager::nowInP2() {
  makeActive(1);
}
void TruckSwitchManager::nowInP3() {
  makeActive(2);
}
void TruckSwitchManager::nowInP4() {
  makeActive(3);
}
void TruckSwitchManager::nowInP5() {
  makeActive(4);
}
void TruckSwitchManager::nowInP6() {
  makeActive(5);
}

void TruckSwitchManager::activatetruck() {
  // makeActive() does not switch the chosen object on, so showing it is this separate step.
  setShown(currentTruck, true);
}

void TruckSwitchManager::useBTNnow() {
  useControlMode(kControlTouchButtons, 0);
}
void TruckSwitchManager::useStreeingNow() {
  useControlMode(kControlSteeringWheel, 1);
}
void TruckSwitchManager::useTiltNow() {
  useControlMode(kControlGyro, 2);
}

// Returns pointers to the members themselves, in slot order: index 2 is p3. They are valid only
// while this component exists.
std::array<Ref<GameObject>*, 6> TruckSwitchManager::slots() {
  return {&p1, &p2, &p3, &p4, &p5, &p6};
}

void TruckSwitchManager::makeActive(std::size_t slot) {
  const auto all = slots();
  GameObject* chosen = all[slot]->get();
  VehicleController* vehicle = chosen ? chosen->getComponent<VehicleController>() : nullptr;
  // An empty slot is not skipped: the null is passed on here and to the targets below, so none of
  // them keeps following the previous vehicle.
  VehicleController::activePlayerVehicle = vehicle;
  if (auto* camera = CarCam.get()) camera->target = vehicle;
  currentTruck = chosen;
  currentBed = chosen ? chosen->child(kBedChild) : nullptr;
  actionCamera = chosen ? chosen->child(kActionCameraChild) : nullptr;
  if (auto* minimap = target.get()) minimap->target = chosen;
  if (auto* compass = compassTaget.get()) compass->target = chosen;
  // Destruction comes last, once every target has moved to the chosen vehicle. Slots are told
  // apart by index, not by object, so each must hold its own object; one shared by two slots would
  // be destroyed although chosen.
  for (std::size_t other = 0; other < all.size(); ++other)
    if (other != slot)
      if (auto* unused = all[other]->get()) engine().destroy(*unused);
}

void TruckSwitchManager::useControlMode(int mode, std::size_t highlighted) {
  VehicleController::mobileControlMode = mode;
  // Every outline is written, not just the new one, which turns off the previous highlight: tilt
  // passes 2, so entries 0 and 1 go dark and entry 2 lights.
  for (std::size_t index = 0; index < allOutLIne.size(); ++index)
    if (auto* outline = allOutLIne[index].get()) outline->setEnabled(index == highlighted);
}

}  // namespace hs::game
