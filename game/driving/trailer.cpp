/*
 * Couples a trailer to the player's truck when a tagged point enters a trigger, and dresses the
 * vehicle for the level. The trigger leads to hitch(), which places the trailer, ties its joint to
 * a truck body and passes the new state to trailerAttached, which adjusts the follow camera. The
 * other two components work from saved or static choices: one turns on the cargo child for the
 * current level, the other puts a stored texture choice on the truck material.
 */
#include "game/driving/trailer.h"

#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/driving/level_almanac.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/vehicle_lookup.h"

namespace hs::game {

namespace {
// Compared with the tag of the entering object, not with its name.
constexpr const char* kCouplingPointTag = "Joint_01";
constexpr std::string_view kTowingPoseName = "TrailerPoint";
}  // namespace

void ZodeRedozJoint::reflect(TypeBuilder<ZodeRedozJoint>& t) {
  t.field("_ConfigurableJoint", &ZodeRedozJoint::_ConfigurableJoint)
      .field("TruckEngine", &ZodeRedozJoint::TruckEngine)
      .field("parent", &ZodeRedozJoint::parent)
      .field("attached", &ZodeRedozJoint::attached)
      .field("arrow", &ZodeRedozJoint::arrow)
      .field("trailerPoint", &ZodeRedozJoint::trailerPoint)
      .field("trailer", &ZodeRedozJoint::trailer)
      .field("boundary", &ZodeRedozJoint::boundary)
      .staticField("instance", &ZodeRedozJoint::instance)
      .op("hitch", &ZodeRedozJoint::hitch);
}

void ZodeRedozJoint::awake() {
  instance = this;
}

void ZodeRedozJoint::onTriggerEnter(Collider& other) {
  const GameObject& entering = other.gameObject();
  engine().log().info("name ==" + entering.tag());
  if (entering.compareTag(kCouplingPointTag)) hitch();
}

void ZodeRedozJoint::hitch() {
  setShown(boundary, false);
  const GameObject* pose = towingPose();
  // Both the trailer and a pose are needed for the move; if either is missing the trailer stays
  // where it is and the rest of the coupling still runs.
  if (auto* towed = trailer.get(); towed && pose) {
    towed->transform().setPosition(pose->transform().position());
    towed->transform().setRotation(pose->transform().rotation());
  }
  // The body is connected only after the trailer stands at the towing pose, so the coupling is
  // made there and not where the trigger fired. A null towingBody() is assigned as it is, which
  // leaves the joint without a vehicle.
  if (auto* joint = trailerJoint()) joint->connectedBody = towingBody();
  if (auto* towed = parent.get()) {
    towed->attached = true;
    towed->setCamera();
  }
  attached = true;
  if (auto* guide = arrow.get()) engine().destroy(*guide);
}

ConfigurableJoint* ZodeRedozJoint::trailerJoint() const {
  const GameObject* holder = _ConfigurableJoint.get();
  return holder ? holder->getComponent<ConfigurableJoint>() : nullptr;
}

Rigidbody* ZodeRedozJoint::towingBody() const {
  // The authored truck is one of six slots; when another slot was chosen it has
  // been destroyed, and the active vehicle tows instead of the world.
  const GameObject* truck = TruckEngine.get();
  if (!truck) truck = currentVehicle();
  return truck ? truck->getComponent<Rigidbody>() : nullptr;
}

const GameObject* ZodeRedozJoint::towingPose() const {
  // The authored pose sits on the authored truck; when another slot was chosen
  // it is gone, and the active vehicle's own pose (its child "TrailerPoint")
  // places the trailer instead.
  if (const GameObject* pose = trailerPoint.get()) return pose;
  const GameObject* vehicle = currentVehicle();
  // The child is found by name, so a vehicle that has no child of that name gives null and hitch()
  // does not move the trailer.
  return vehicle ? vehicle->findChild(kTowingPoseName) : nullptr;
}

void trailerAttached::reflect(TypeBuilder<trailerAttached>& t) {
  t.field("attached", &trailerAttached::attached)
      .field("mCamera", &trailerAttached::mCamera)
      .field("height", &trailerAttached::height)
      .field("distance", &trailerAttached::distance)
      .op("setCamera", &trailerAttached::setCamera);
}

void trailerAttached::setCamera() {
  if (auto* camera = mCamera.get()) {
    // The camera's earlier values are overwritten and not kept, so there is nothing to go back to
    // after towing.
    camera->height = height;
    camera->distance = distance;
  }
}

void cargoManager::reflect(TypeBuilder<cargoManager>& t) {
  t.op("activeCargo", &cargoManager::activeCargo);
}

void cargoManager::start() {
  activeCargo();
}

void cargoManager::checkData(std::vector<std::string>& problems) const {
  reportShortLevelArray("children (cargo loads)", gameObject().childCount(), problems);
}

void cargoManager::activeCargo() {
  // Tested before the cast below, because -1 converted to std::size_t would become a huge index.
  if (PlayerPositionManager::currentLevel < 0) return;
  if (GameObject* load =
          gameObject().child(static_cast<std::size_t>(PlayerPositionManager::currentLevel)))
    load->setActive(true);
}

void ChangeMaterialOfTruck::reflect(TypeBuilder<ChangeMaterialOfTruck>& t) {
  t.field("Trucktextues", &ChangeMaterialOfTruck::Trucktextues)
      .field("TruckMaterial", &ChangeMaterialOfTruck::TruckMaterial);
}

void ChangeMaterialOfTruck::awake() {
  auto* material = TruckMaterial.get();
  // This is the index that LevelController stores when it equips a weapon: level 4 stores weapon
  // 3, which picks the fourth texture here. An index outside the list leaves the material as it
  // is.
  const int index = engine().store().getInt(keys::kSlectedWeaponIndex);
  if (const auto* texture = at(Trucktextues, index); material && texture)
    material->mainTexture = *texture;
}

void ChangeMaterialOfTruck::checkData(std::vector<std::string>& problems) const {
  if (Trucktextues.empty())
    problems.push_back("Trucktextues is empty; it needs a texture for every weapon index");
}

}  // namespace hs::game
