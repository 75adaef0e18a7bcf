#include "game/driving/reset.h"

#include "game/driving/player_position_manager.h"
#include "game/driving/trailer.h"
#include "game/driving/truck_switch_manager.h"

namespace hs::game {

namespace {
constexpr float kFindTruckDelay = 0.5f;
}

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
  const auto* hitch = ZodeRedozJoint::instance.get();
  const GameObject* checkpoint = currentCheckPoint.get();
  if (!hitch || !hitch->attached || !checkpoint) {
    if (auto* setUp = PlayerPositionManager::instance.get())
      setUp->setPlayerPosition(PlayerPositionManager::currentLevel);
    return;
  }
  GameObject* truck = currentPlayer.get();
  if (!truck) return;
  auto* body = truck->getComponent<Rigidbody>();
  if (body) body->isKinematic = true;
  truck->transform().setPosition(checkpoint->transform().position());
  truck->transform().setRotation(checkpoint->transform().rotation());
  if (body) body->isKinematic = false;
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
