/*
 * Walks the hostage toward one goal per frame: the soldier while following, or the boarding point,
 * which takes precedence once Board has set it. Helicopter reads `following` and `boarded` to time
 * its lift-off.
 */
#include "game/commando/hostage.h"

#include "game/commando/combat.h"
#include "game/commando/mission_task.h"

namespace hs::game {

namespace {
// How near the door counts as there, on the ground plane.
constexpr float kAtDoor = 0.6f;

float groundDistance(Vec3 a, Vec3 b) {
  a.y = b.y = 0;
  return distance(a, b);
}
}  // namespace

void Hostage::Board(const Ref<GameObject>& door) {
  boardingPoint = door;
  walker_.stop();
}

const GameObject* Hostage::leader() const {
  if (const auto* door = boardingPoint.get()) return door;
  return following ? activeSoldier(engine()) : nullptr;
}

void Hostage::boardWhenAt(Vec3 door) {
  if (groundDistance(door, transform().position()) > kAtDoor) return;
  // Set before the object is switched off, because Helicopter waits for this flag.
  boarded = true;
  gameObject().setActive(false);
}

void Hostage::update() {
  float dt = engine().time().deltaTime();
  if (dt <= 0) return;
  if (!following) {
    const auto* task = getComponent<MissionTask>();
    following = task && task->done;
  }
  const GameObject* goal = leader();
  if (!goal) return;
  Vec3 target = goal->transform().position();
  bool boarding = boardingPoint.get() != nullptr;
  // Boarding has to close in fully: stopping at the default 2.5 would never come within kAtDoor.
  float keep = boarding ? 0.0f : followDistance;
  if (groundDistance(target, transform().position()) > keep)
    walker_.walk(transform(), target, moveSpeed, dt);
  if (boarding) boardWhenAt(target);
}

}  // namespace hs::game
