/*
 * Stops or slows path followers while something is inside their trigger volume and restores their
 * speed when it leaves. Both components work the same way: the stay callback sets the low speed,
 * the exit callback the normal one, through a helper that ignores a missing follower.
 */
#include "game/passengers/traffic_ai.h"
#include "game/core/unwired.h"

namespace hs::game {

namespace {

bool blocksTraffic(const Collider& other) {
  const GameObject& object = other.gameObject();
  return object.compareTag("Player") || object.compareTag("Traffic");
}

void changeSpeed(const Ref<PathFollower>& follower, float speed) {
  if (auto* mover = follower.get()) mover->changeSpeed(speed);
}

}  // namespace

void TrafficAI::reflect(TypeBuilder<TrafficAI>& t) {
  t.field("path", &TrafficAI::path)
      .field("speed", &TrafficAI::speed)
      .field("hornSound", &TrafficAI::hornSound)
      .field("horn", &TrafficAI::horn);
}

void TrafficAI::onTriggerStay(Collider& other) {
  if (!blocksTraffic(other)) return;
  changeSpeed(path, 0);
  // The stay callback repeats for as long as the contact lasts. The flag lets the horn start on
  // the first call and holds it back until onTriggerExit clears it.
  if (horn) return;
  if (auto* sound = hornSound.get()) sound->play();
  horn = true;
}

void TrafficAI::onTriggerExit(Collider& other) {
  if (!blocksTraffic(other)) return;
  changeSpeed(path, speed);
  horn = false;
}

void controller::reflect(TypeBuilder<controller>& t) {
  t.field("mMove", &controller::mMove)
      .field("stopSpeed", &controller::stopSpeed)
      .field("moveSpeed", &controller::moveSpeed);
}

void controller::start() {
  // The follower comes from the same object, replacing any value set in the field.
  mMove = getComponent<PathFollower>();
}

void controller::onTriggerStay(Collider& other) {
  if (other.gameObject().compareTag("Player")) changeSpeed(mMove, stopSpeed);
}

void controller::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player")) changeSpeed(mMove, moveSpeed);
}

void TrafficAI::checkData(std::vector<std::string>& problems) const {
  reportUnset("path", path, problems);
  reportSilent("hornSound", hornSound.get(), problems);
}

}  // namespace hs::game
