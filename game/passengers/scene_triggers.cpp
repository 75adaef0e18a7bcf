/*
 * Moves control between the player and the camera sequences of a driving level, and fails the
 * level when cargo hits the ground. skip starts the current level's intro by enabling its rig's
 * animator and shows the skip button; offAction ends a sequence by restarting the clock, swapping
 * cameras, returning input to the vehicle and taking that button away. The two meet through
 * skip::instance, set in awake, and both choose their level data by
 * PlayerPositionManager::currentLevel. A missing manager skips only the step that needs it.
 */
#include "game/passengers/scene_triggers.h"

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/game_manager.h"
#include "game/driving/level_almanac.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/time_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "game/driving/vehicle_lookup.h"
#include "game/passengers/traffic_ai.h"
#include "platform/vehicle.h"

namespace hs::game {

namespace {
constexpr float kFailDelay = 3;
constexpr const char* kResetButtonName = "reset";
constexpr const char* kSkipShownParameter = "show";
}  // namespace

void registerSceneTriggerTypes(TypeRegistry& registry) {
  registry.component<TrafficAI>("TrafficAI");
  registry.component<controller>("controller");
  registry.component<iamDown>("iamDown");
  registry.component<onEnableDisable>("onEnableDisable");
  registry.component<skip>("skip");
  registry.component<offAction>("offAction");
  registry.component<HIDEME>("HIDEME");
  registry.component<destroyAfter>("destroyAfter");
  registry.component<levelup>("levelup");
}

void iamDown::reflect(TypeBuilder<iamDown>& t) {
  t.field("resetbtn", &iamDown::resetbtn).op("fail", &iamDown::fail);
}

void iamDown::start() {
  resetbtn = engine().find(kResetButtonName);
}

void iamDown::onCollisionEnter(Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("env")) return;
  if (!gameObject().compareTag("cargo")) return;
  gameObject().setParent(nullptr);
  // The new tag makes the "cargo" test above reject later contacts, so a piece that bounces
  // schedules the failure once.
  gameObject().setTag("change");
  setShown(resetbtn, false);
  invoke("fail", kFailDelay);
}

void iamDown::fail() {
  // The local name hides the walker class controller inside this function.
  if (auto* controller = GameManager::instance.get()) controller->levelFailed();
}

void onEnableDisable::reflect(TypeBuilder<onEnableDisable>& t) {
  t.field("vehicleCamera", &onEnableDisable::vehicleCamera)
      .field("hideObjects", &onEnableDisable::hideObjects);
}

void onEnableDisable::onEnable() {
  setHidden(true);
}

void onEnableDisable::onDisable() {
  setHidden(false);
}

void onEnableDisable::setHidden(bool hidden) {
  setShown(vehicleCamera, !hidden);
  // Zero scale makes the objects vanish while they stay active. Showing them sets scale one rather
  // than a remembered value, so objects listed here need unit scale to begin with.
  const Vec3 scale = hidden ? Vec3::zero() : Vec3::one();
  for (const auto& object : hideObjects)
    if (auto* target = object.get()) target->transform().setLocalScale(scale);
}

void skip::reflect(TypeBuilder<skip>& t) {
  t.field("levelActionCamera", &skip::levelActionCamera)
      .field("anim", &skip::anim)
      .staticField("instance", &skip::instance)
      .op("showSkip", &skip::showSkip)
      .op("skipMe", &skip::skipMe);
}

void skip::awake() {
  instance = this;
}

void skip::checkData(std::vector<std::string>& problems) const {
  reportShortLevelArray("levelActionCamera", levelActionCamera.size(), problems);
  reportUnset("anim", anim, problems);
  for (std::size_t level = 0; level < levelActionCamera.size(); ++level)
    reportEndless("levelActionCamera[" + std::to_string(level) + "]",
                  levelActionCamera[level].get(), "ActionOff", problems);
}

void skip::showSkip() {
  setSkipShown(true);
  if (GameObject* rig = currentLevelCamera())
    if (auto* intro = rig->getComponent<Animator>()) intro->setEnabled(true);
}

void skip::skipMe() {
  if (GameObject* rig = currentLevelCamera()) rig->setActive(false);
  setSkipShown(false);
}

// Unlike skipMe, leaves the camera rig alone; ActionOff calls this and switches its own cameras.
void skip::hideSkip() {
  setSkipShown(false);
}

// Null both when the level has no entry and when its entry is empty, so callers test a single
// pointer. The level is read on each call, not cached.
GameObject* skip::currentLevelCamera() const {
  const auto* rig = at(levelActionCamera, PlayerPositionManager::currentLevel);
  return rig ? rig->get() : nullptr;
}

void skip::setSkipShown(bool shown) {
  if (auto* button = anim.get()) button->setBool(kSkipShownParameter, shown);
}

void offAction::reflect(TypeBuilder<offAction>& t) {
  t.field("vehicleCamera", &offAction::vehicleCamera)
      .field("actionCamera", &offAction::actionCamera)
      .op("ActionOff", &offAction::ActionOff);
}

void offAction::ActionOff() {
  const auto* clock = TimeManager::instance.get();
  const auto* almanac = clock ? clock->mlevelAlmanac.get() : nullptr;
  // Without a clock, an almanac or an entry for this level, maxTime keeps its value, yet the timer
  // still resumes below.
  if (const int* allowance =
          almanac ? at(almanac->secondTimes, PlayerPositionManager::currentLevel) : nullptr)
    TimeManager::maxTime = static_cast<float>(*allowance);
  TimeManager::isTimerPaused = false;
  setShown(vehicleCamera, true);
  setShown(endedCamera(), false);
  const GameObject* truck = currentVehicle();
  if (auto* vehicle = truck ? truck->getComponent<VehicleController>() : nullptr)
    vehicle->setPlayerInput(true);
  if (auto* intro = skip::instance.get()) intro->hideSkip();
  // Comes last, once the clock, cameras and input have been handed over.
  gameObject().setActive(false);
}

GameObject* offAction::endedCamera() const {
  // A sequence that belongs to the level, not to one of the six vehicles, leaves
  // actionCamera empty and ends the active vehicle's own action camera.
  if (GameObject* camera = actionCamera.get()) return camera;
  const auto* switcher = TruckSwitchManager::instance.get();
  return switcher ? switcher->actionCamera.get() : nullptr;
}

void HIDEME::reflect(TypeBuilder<HIDEME>& t) {
  t.op("hideMe", &HIDEME::hideMe);
}

void HIDEME::hideMe() {
  gameObject().setActive(false);
}

void destroyAfter::reflect(TypeBuilder<destroyAfter>& t) {
  t.field("destroyTime", &destroyAfter::destroyTime).field("timer", &destroyAfter::timer);
}

void destroyAfter::update() {
  timer += engine().time().deltaTime();
  // With destroyTime 5 and frames of 0.5 s, the tenth update destroys the object. A timer preset
  // to 2 leaves 3 s; a destroyTime of 0 ends it on the first update.
  if (timer >= destroyTime) engine().destroy(gameObject());
}

// Only writes to the log; no level state changes here.
void levelup::onTriggerEnter(Collider& other) {
  const GameObject& entering = other.gameObject();
  if (entering.compareTag("Player")) engine().log().info("Collided" + entering.name());
}

void offAction::checkData(std::vector<std::string>& problems) const {
  // actionCamera is not reported, because leaving it empty is a valid setup that endedCamera
  // resolves.
  reportUnset("vehicleCamera", vehicleCamera, problems);
  reportEndless("this sequence", &gameObject(), "ActionOff", problems);
}

}  // namespace hs::game
