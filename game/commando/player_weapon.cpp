#include "game/commando/player_weapon.h"

#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"

namespace hs::game {

Transform& PlayerWeapon::view() const {
  auto* object = aim.get();
  return object ? object->transform() : transform();
}

void PlayerWeapon::update() {
  auto& input = engine().input();
  float turn = input.getAxis("Mouse X") * turnSpeed;
  float pitch = -input.getAxis("Mouse Y") * turnSpeed;
  if (turn != 0) transform().rotate({0, turn, 0}, Space::World);
  if (pitch != 0) view().rotate({pitch, 0, 0}, Space::Self);
  if (input.getMouseButtonDown(0) || input.getKeyDown("space")) Fire();
}

bool PlayerWeapon::Fire() {
  const Transform& from = view();
  auto hit = engine().physics().raycast(from.position(), from.forward(), range);
  if (!hit || !hit->collider) return false;
  GameObject& target = hit->collider->gameObject();
  if (auto* enemy = target.getComponentInParent<MissionEnemy>()) {
    enemy->TakeDamage(damage);
    return true;
  }
  if (auto* task = target.getComponentInParent<MissionTask>(); task && task->health > 0) {
    task->TakeDamage(damage);
    return true;
  }
  return false;
}

}  // namespace hs::game
