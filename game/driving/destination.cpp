/*
 * Three ways for a driving level to end, which lead to GameManager::levelComplete by different
 * paths. DestinationManager reacts to a tagged object, either with a timed celebration or at once.
 * levelEndPoint waits for a slow enough vehicle, takes it out of play and shows the end scene.
 * levelCompletion switches cameras when enabled and leaves it to its animator to call
 * levelComplete.
 */
#include "game/driving/destination.h"

#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/game_manager.h"
#include "game/driving/time_manager.h"
#include "game/driving/vehicle_lookup.h"

namespace hs::game {

namespace {
// Both delays count from the arrival, not from each other: the truck stops after 1 second and the
// level completes 6 seconds later.
constexpr float kStopDelay = 1;
constexpr float kCompleteDelay = 7;
}  // namespace

void DestinationManager::reflect(TypeBuilder<DestinationManager>& t) {
  t.field("mGameManager", &DestinationManager::mGameManager)
      .field("playerRigidbody", &DestinationManager::playerRigidbody)
      .field("fireWorks", &DestinationManager::fireWorks)
      .field("carCamra", &DestinationManager::carCamra)
      .field("DestinationCamra", &DestinationManager::DestinationCamra)
      .field("Tag", &DestinationManager::Tag)
      .op("showFireWorks", &DestinationManager::showFireWorks)
      .op("stopTheTruck", &DestinationManager::stopTheTruck)
      .op("gameComplete", &DestinationManager::gameComplete);
}

void DestinationManager::awake() {
  setShown(fireWorks, false);
  setShown(DestinationCamra, false);
}

void DestinationManager::start() {
  mGameManager = engine().findObjectOfType<GameManager>();
}

void DestinationManager::onTriggerEnter(Collider& other) {
  GameObject& arriving = other.gameObject();
  if (!arriving.compareTag(Tag)) return;
  engine().log().info("inside the triggerEnter" + arriving.name());
  showFireWorks();
  // Stored in the field because stopTheTruck runs a second later and takes no argument.
  playerRigidbody = other.attachedRigidbody();
  // The strings are the operation names registered in reflect, so renaming a method means changing
  // both places.
  invoke("stopTheTruck", kStopDelay);
  invoke("gameComplete", kCompleteDelay);
}

void DestinationManager::onCollisionEnter(Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(Tag)) return;
  engine().log().info("inside the CollsionEnter" + collision.gameObject->name());
  // Touching a solid collider completes the level straight away, without fireworks, sound or
  // delay.
  gameComplete();
}

void DestinationManager::showFireWorks() {
  setShown(DestinationCamra, true);
  setShown(carCamra, false);
  setShown(fireWorks, true);
  if (auto* controller = mGameManager.get()) controller->playLevelCompleteSounds();
}

void DestinationManager::stopTheTruck() {
  // A kinematic body is no longer moved by forces or collisions, so the truck stays put during the
  // celebration; a body destroyed in the meantime is skipped.
  if (auto* body = playerRigidbody.get()) body->isKinematic = true;
}

void DestinationManager::gameComplete() {
  if (auto* controller = mGameManager.get()) controller->levelComplete();
}

void levelEndPoint::reflect(TypeBuilder<levelEndPoint>& t) {
  t.field("busSpeed", &levelEndPoint::busSpeed)
      .field("controller", &levelEndPoint::controller)
      .field("patientIndex", &levelEndPoint::patientIndex)
      .field("endScene", &levelEndPoint::endScene)
      .field("park", &levelEndPoint::park);
}

void levelEndPoint::onTriggerStay(Collider& other) {
  controller = vehicleOf(other);
  auto* vehicle = controller.get();
  // Tested again for as long as a collider stays inside, so a vehicle may enter fast and brake:
  // with busSpeed 5, it is ignored at 8 km/h and accepted at 4. The park flag lets the ending run
  // once only.
  if (!vehicle || vehicle->speed() >= busSpeed || park) return;
  park = true;
  vehicle->setPlayerInput(false);
  // The level clock stops here, so time cannot run out while the end scene plays.
  TimeManager::isTimerPaused = true;
  if (auto* marker = getComponent<MeshRenderer>()) marker->setEnabled(false);
  if (GameObject* truck = currentVehicle()) truck->setActive(false);
  setShown(endScene, true);
  engine().destroy(gameObject());
}

void levelCompletion::reflect(TypeBuilder<levelCompletion>& t) {
  t.field("vehicleCamera", &levelCompletion::vehicleCamera)
      .field("levelEndingCamera", &levelCompletion::levelEndingCamera)
      .op("levelComplete", &levelCompletion::levelComplete);
}

void levelCompletion::onEnable() {
  setShown(vehicleCamera, false);
  setShown(levelEndingCamera, true);
}

void levelCompletion::levelComplete() {
  if (auto* controller = GameManager::instance.get()) controller->levelComplete();
}

// mGameManager and playerRigidbody are not checked because they are filled in at run time, by
// start and onTriggerEnter.
void DestinationManager::checkData(std::vector<std::string>& problems) const {
  reportUnset("fireWorks", fireWorks, problems);
  reportUnset("carCamra", carCamra, problems);
  reportUnset("DestinationCamra", DestinationCamra, problems);
}

void levelEndPoint::checkData(std::vector<std::string>& problems) const {
  reportUnset("endScene", endScene, problems);
}

void levelCompletion::checkData(std::vector<std::string>& problems) const {
  reportUnset("vehicleCamera", vehicleCamera, problems);
  reportUnset("levelEndingCamera", levelEndingCamera, problems);
  // Passes its own object, so the Animator that calls levelComplete has to sit on the same object
  // as this component.
  reportEndless("the ending sequence", &gameObject(), "levelComplete", problems);
}

}  // namespace hs::game
