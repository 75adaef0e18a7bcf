/*
 * Takes a bus through a stop, from parking to driving on. parkManager parks the bus from its
 * trigger, registers itself as gateManager's currentPoint and shows the door button. The first
 * press opens the doors and sets the boarding passengers walking, and the stop's next trigger call
 * sends off those who leave. The passengers' triggers update the stop's counts and call activeBus,
 * which brings the button back once both are settled. The second press closes the doors, and after
 * a delay activeBusNow either returns the controls and shows the next object or completes the
 * level; both ways destroy the stop.
 */
#include "game/passengers/bus_stop.h"

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/core/singleton.h"
#include "game/core/unwired.h"
#include "game/driving/game_manager.h"
#include "game/driving/vehicle_lookup.h"
#include "game/passengers/mission_helpers.h"
#include "game/passengers/passenger.h"
#include "platform/minimap.h"

namespace hs::game {

namespace {
// Delays in seconds, passed to invoke.
constexpr float kActionCameraLookupDelay = 1;
constexpr float kReturnControlDelay = 2;
constexpr float kLevelCompleteDelay = 2;
// The vehicle's child that carries its action camera.
constexpr int kActionCameraChild = 5;
// Positions in gateManager's sprte, so the order of the pictures in the scene matters.
constexpr int kOpenSprite = 0;
constexpr int kClosedSprite = 1;
// The active vehicle's door animators, used when the authored ones are gone.
constexpr std::string_view kBackDoorName = "BackDoor";
constexpr std::string_view kFrontDoorName = "FrontDoor";

// Changes the state alone. The passenger's own update then derives speed, flags and animation from
// it.
void setWalking(manController* passenger) {
  if (passenger) passenger->myState = state::walk;
}
}  // namespace

void parkManager::reflect(TypeBuilder<parkManager>& t) {
  t.field("completeCheckPoint", &parkManager::completeCheckPoint)
      .field("actionCamera", &parkManager::actionCamera)
      .field("vehicleCamera", &parkManager::vehicleCamera)
      .field("minimumParkingOffset", &parkManager::minimumParkingOffset)
      .field("maximumParkingOffset", &parkManager::maximumParkingOffset)
      .field("minimumDistance", &parkManager::minimumDistance)
      .field("busSpeed", &parkManager::busSpeed)
      .field("gateButton", &parkManager::gateButton)
      .field("controller", &parkManager::controller)
      .field("myallPassanger", &parkManager::myallPassanger)
      .field("myPassanger", &parkManager::myPassanger)
      .field("myDropPassanger", &parkManager::myDropPassanger)
      .field("drops", &parkManager::drops)
      .field("test", &parkManager::test)
      .field("dropMyPassangerPlz", &parkManager::dropMyPassangerPlz)
      .field("park", &parkManager::park)
      .field("leaveall", &parkManager::leaveall)
      .field("activeNext", &parkManager::activeNext)
      .op("moveAllPassangers", &parkManager::moveAllPassangers)
      .op("activeBus", &parkManager::activeBus)
      .op("getActionCaamera", &parkManager::getActionCaamera);
}

// The text passed to invoke is the op name registered in reflect; keep the two alike when
// renaming.
void parkManager::start() {
  invoke("getActionCaamera", kActionCameraLookupDelay);
}

// Parking and sending passengers off are separate checks because the doors open only after the bus
// has parked, in a later call. The flags park and leaveall let each happen once per stop.
void parkManager::onTriggerStay(Collider& other) {
  controller = vehicleOf(other);
  VehicleController* vehicle = controller.get();
  if (!vehicle) return;
  if (headingInWindow(*vehicle) && vehicle->speed() < busSpeed && !park) parkBus(*vehicle);
  const auto* doors = gateManager::instance.get();
  if (doors && doors->open && !leaveall) sendLeavingPassengers();
}

void parkManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("gateButton", gateButton, problems);
  reportUnset("vehicleCamera", vehicleCamera, problems);
  // openGate hides the button, and the seat and count-out triggers bring it back through
  // activeBus. With both lists empty no passenger of this stop reaches those triggers.
  if (myallPassanger.empty() && dropMyPassangerPlz.empty())
    problems.push_back(
        "warning: nobody boards (myallPassanger) or leaves (dropMyPassangerPlz) at this stop, so "
        "the door button never shows again once the doors are open");
}

// With bounds 10 and 30, an angle of 20 passes while 10 and 30 themselves fail. The angle is taken
// between the forward axes of the bus and of the stop, so turning the stop object in the scene
// moves the window.
bool parkManager::headingInWindow(const VehicleController& vehicle) const {
  const float angle = angleBetween(vehicle.transform().forward(), transform().forward());
  return minimumParkingOffset < angle && angle < maximumParkingOffset;
}

// Sets park first, so that further trigger calls don't park the bus again. The controls stay off
// until gateManager::activeBusNow gives them back.
void parkManager::parkBus(VehicleController& vehicle) {
  park = true;
  vehicle.setPlayerInput(false);
  setShown(vehicleCamera, false);
  setShown(actionCamera, true);
  auto* doors = gateManager::instance.get();
  // The doors must know the stop before a press: openGate uses currentPoint to start the boarding
  // passengers, and activeBusNow uses it to finish the stop.
  if (doors) doors->currentPoint = this;
  setShown(gateButton, true);
  if (auto* marking = getComponent<MeshRenderer>()) marking->setEnabled(false);
  if (GameObject* marking = childAt(&gameObject(), 0)) marking->setActive(false);
  if (doors) test = doors->open;
}

// Entries whose object is gone are skipped. leaveall is set even when the list is empty, so the
// list is walked once per stop.
void parkManager::sendLeavingPassengers() {
  for (const auto& leaving : dropMyPassangerPlz)
    if (GameObject* passenger = leaving.get()) {
      // Off the seat, collider rebuilt: as a part of the bus the passenger would
      // never meet the leaving path's triggers, which ride with the bus too.
      passenger->setParent(nullptr);
      if (auto* collider = passenger->getComponent<Collider>()) {
        collider->setEnabled(false);
        collider->setEnabled(true);
      }
      // Walking is not enough to leave: manController::update also wants the tag "drop" or
      // "change" and its drop flag, which pleaseSit sets when the passenger is seated.
      setWalking(passenger->getComponent<manController>());
    }
  leaveall = true;
}

// Called by gateManager::openGate for the parked stop. Empty entries are passed over in
// setWalking.
void parkManager::moveAllPassangers() {
  for (const auto& boarding : myallPassanger)
    setWalking(boarding.get());
}

// Must be called after a count changes, as it does not watch them itself. With myDropPassanger 3
// and nobody left to sit, drops at 2 leaves the button hidden and drops at 3 shows it.
void parkManager::activeBus() {
  if (myPassanger == 0 && drops == myDropPassanger) setShown(gateButton, true);
}

// Stores the same camera in the stop, which shows it on parking, and in gateManager, which hides
// it when the bus is handed back. Without a current vehicle, or without that child, both
// references become null.
void parkManager::getActionCaamera() {
  actionCamera = childAt(currentVehicle(), kActionCameraChild);
  if (auto* doors = gateManager::instance.get()) doors->actionCamera = actionCamera;
}

void gateManager::reflect(TypeBuilder<gateManager>& t) {
  t.field("currentPoint", &gateManager::currentPoint)
      .field("vehicleCamera", &gateManager::vehicleCamera)
      .field("actionCamera", &gateManager::actionCamera)
      .field("gateButton", &gateManager::gateButton)
      .field("backGateAnim", &gateManager::backGateAnim)
      .field("frontGateAnim", &gateManager::frontGateAnim)
      .field("open", &gateManager::open)
      .field("sprte", &gateManager::sprte)
      .field("gateImage", &gateManager::gateImage)
      .field("door", &gateManager::door)
      .staticField("instance", &gateManager::instance)
      .op("press", &gateManager::press)
      .op("openGate", &gateManager::openGate)
      .op("closeGate", &gateManager::closeGate)
      .op("pressForBusControl", &gateManager::pressForBusControl)
      .op("activeBusNow", &gateManager::activeBusNow)
      .op("levelComplete", &gateManager::levelComplete);
}

void gateManager::awake() {
  keepFirstInstance(instance, *this);
}

void gateManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("gateButton", gateButton, problems);
  reportUnset("gateImage", gateImage, problems);
  reportUnset("vehicleCamera", vehicleCamera, problems);
  if (sprte.size() < 2)
    problems.push_back("sprte has " + std::to_string(sprte.size()) +
                       " entries, fewer than the 2 door-button pictures (open, closed)");
}

// Flips the doors, keeping door and open equal. The passengers poll open each frame, so this flag
// is what lets the boarding ones move.
void gateManager::press() {
  if (open) {
    door = open = false;
    closeGate();
    showSprite(kClosedSprite);
  } else {
    door = open = true;
    openGate();
    showSprite(kOpenSprite);
  }
}

// The button is hidden while passengers move, so the doors can't be closed with it until activeBus
// shows it again.
void gateManager::openGate() {
  animateDoors(true);
  if (auto* stop = currentPoint.get()) stop->moveAllPassangers();
  setShown(gateButton, false);
}

// Hiding the button also prevents a second press during the delay before activeBusNow.
void gateManager::closeGate() {
  animateDoors(false);
  pressForBusControl();
  setShown(gateButton, false);
}

void gateManager::pressForBusControl() {
  invoke("activeBusNow", kReturnControlDelay);
}

// The cameras are switched back even when no stop is registered; everything after that needs one.
void gateManager::activeBusNow() {
  setShown(vehicleCamera, true);
  setShown(actionCamera, false);
  parkManager* stop = currentPoint.get();
  if (!stop) return;
  // At the last stop the controls stay off and activeNext is not shown. The delayed levelComplete
  // is invoked on gateManager, not on the stop that is being destroyed.
  if (stop->completeCheckPoint) {
    engine().destroy(stop->gameObject());
    invoke("levelComplete", kLevelCompleteDelay);
    return;
  }
  if (GameObject* vehicle = currentVehicle())
    if (auto* driving = vehicle->getComponent<VehicleController>()) driving->setPlayerInput(true);
  destroyNamed(engine(), kMinimapButtonItemName);
  // activeNext belongs to the stop, so it is shown before the stop is destroyed.
  setShown(stop->activeNext, true);
  engine().destroy(stop->gameObject());
}

Animator* gateManager::doorAnimator(const Ref<Animator>& authored, std::string_view name) const {
  // The scene holds six vehicles and keeps one: doors authored on another slot
  // are gone, and the active vehicle's own door of that name opens instead.
  if (Animator* animator = authored.get()) return animator;
  // Falls through to null when there is no vehicle, no child of that name or no animator on it;
  // animateDoors skips such a door and still moves the other.
  const GameObject* vehicle = currentVehicle();
  const GameObject* leaf = vehicle ? vehicle->findChild(name) : nullptr;
  return leaf ? leaf->getComponent<Animator>() : nullptr;
}

void gateManager::levelComplete() {
  if (auto* controller = GameManager::instance.get()) controller->levelComplete();
}

// Writes both parameters as opposites, opening giving open true and close false, so that the
// animator never sees both set after a press.
void gateManager::animateDoors(bool opening) {
  for (Animator* animator :
       {doorAnimator(backGateAnim, kBackDoorName), doorAnimator(frontGateAnim, kFrontDoorName)})
    if (animator) {
      animator->setBool("open", opening);
      animator->setBool("close", !opening);
    }
}

// Without an image, or when there is no picture at the index, the button keeps its present
// picture.
void gateManager::showSprite(int index) {
  auto* image = gateImage.get();
  const Ref<Texture>* picture = at(sprte, index);
  if (image && picture) image->sprite = *picture;
}

void busFinderIncomplete::reflect(TypeBuilder<busFinderIncomplete>& t) {
  t.field("mGateManager", &busFinderIncomplete::mGateManager)
      .staticField("instance", &busFinderIncomplete::instance)
      .op("pressMe", &busFinderIncomplete::pressMe);
}

// Unlike gateManager, a later instance replaces the earlier one.
void busFinderIncomplete::awake() {
  instance = this;
}

void busFinderIncomplete::pressMe() {
  if (auto* doors = mGateManager.get()) doors->press();
}

}  // namespace hs::game
