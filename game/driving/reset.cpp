#include "game/driving/reset.h"

#include "game/driving/player_position_manager.h"
#include "game/driving/trailer.h"
#include "game/driving/truck_switch_manager.h"

namespace hs::game {

namespace {
constexpr float kFindTruckDelay = 0.5f;

struct Pose {
  Vec3 position;
  Quat rotation = Quat::identity();
};

Pose poseOf(const GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

// Where a towed object ends up when its tower moves from `from` to `to`.
Pose carried(const Pose& towed, const Pose& from, const Pose& to) {
  const Quat turn = to.rotation * from.rotation.inverse();
  return {to.position + turn * (towed.position - from.position), turn * towed.rotation};
}

// Teleports a body with the simulation held off, so nothing is pushed on the way.
void moveBody(GameObject& object, const Pose& pose) {
  auto* body = object.getComponent<Rigidbody>();
  if (body) body->isKinematic = true;
  object.transform().setPosition(pose.position);
  object.transform().setRotation(pose.rotation);
  if (body) body->isKinematic = false;
}

void stopBody(GameObject& object) {
  if (auto* body = object.getComponent<Rigidbody>()) {
    body->velocity = Vec3::zero();
    body->angularVelocity = Vec3::zero();
  }
}
}  // namespace

void resetPlayer::reflect(TypeBuilder<resetPlayer>& t) {
  t.field("currentCheckPoint", &resetPlayer::currentCheckPoint)
      .field("currentPlayer", &resetPlayer::currentPlayer)
      .field("checkpointergetter", &resetPlayer::checkpointergetter)
      .op("getCurrentTruck", &resetPlayer::getCurrentTruck)
      .op("resetMe", &resetPlayer::resetMe);
}

void resetPlayer::start() {
  invoke("getCurrentTruck", kFindTruckDelay);
}

void resetPlayer::getCurrentTruck() {
  if (const auto* switcher = TruckSwitchManager::instance.get())
    currentPlayer = switcher->currentTruck;
  if (auto* relay = checkpointergetter.get()) relay->resetPlayr = this;
}

void resetPlayer::resetMe() {
  // Without a hitched trailer, or before any checkpoint, the rig goes back to
  // the level's spawn point (a scene without a hitch has an empty instance).
  // Wherever it goes, from the road or from below the ground, it arrives at
  // rest, and a hitched trailer comes along in the same pose behind it.
  const auto* hitch = ZodeRedozJoint::instance.get();
  const bool towing = hitch && hitch->attached;
  GameObject* truck = currentPlayer.get();
  GameObject* trailer = towing ? hitch->trailer.get() : nullptr;
  const Pose before = truck ? poseOf(*truck) : Pose{};
  const GameObject* checkpoint = currentCheckPoint.get();
  if (!towing || !checkpoint) {
    if (auto* setUp = PlayerPositionManager::instance.get())
      setUp->setPlayerPosition(PlayerPositionManager::currentLevel);
  } else if (truck) {
    moveBody(*truck, poseOf(*checkpoint));
  }
  if (!truck) return;
  stopBody(*truck);
  if (trailer) {
    moveBody(*trailer, carried(poseOf(*trailer), before, poseOf(*truck)));
    stopBody(*trailer);
  }
}

void checkPointgeter::reflect(TypeBuilder<checkPointgeter>& t) {
  t.field("resetPlayr", &checkPointgeter::resetPlayr).op("resetMe", &checkPointgeter::resetMe);
}

void checkPointgeter::resetMe() {
  if (auto* reset = resetPlayr.get()) reset->resetMe();
}

void iAmCheckPoint::reflect(TypeBuilder<iAmCheckPoint>& t) {
  t.field("mReset", &iAmCheckPoint::mReset);
}

void iAmCheckPoint::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (auto* reset = mReset.get()) reset->currentCheckPoint = &gameObject();
}

}  // namespace hs::game
