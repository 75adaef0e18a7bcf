/*
 * Spends one grenade, finds its landing point with a ray and applies the blast in the same call,
 * so the throw has no flight time. The key in update() and the reflected operation both end in
 * ThrowGrenade, whose checks therefore cover either way in.
 */
#include "game/commando/grenade_thrower.h"

#include <string>

#include "game/commando/combat.h"
#include "game/commando/mission_enemy.h"
#include "game/commando/mission_task.h"
#include "game/core/show_hide.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

void GrenadeThrower::reflect(TypeBuilder<GrenadeThrower>& t) {
  using G = GrenadeThrower;
  t.field("throwDistance", &G::throwDistance)
      .field("radius", &G::radius)
      .field("damage", &G::damage)
      .field("countText", &G::countText)
      .field("source", &G::source)
      .field("throwClip", &G::throwClip)
      .field("explosionClip", &G::explosionClip)
      .field("blast", &G::blast)
      .op("ThrowGrenade", &G::Throw);
}

void GrenadeThrower::update() {
  if (keyPressedInPlay(engine(), "g")) ThrowGrenade();
  if (const auto* store = StoreController::Instance.get())
    setLabel(countText, std::to_string(store->TotalGernades));
}

bool GrenadeThrower::ThrowGrenade() {
  auto* store = StoreController::Instance.get();
  GameObject* soldier = activeSoldier(engine());
  // Every check comes before ConsumeGernades, so a refused throw costs no grenade and makes no
  // sound.
  if (!store || !soldier || store->TotalGernades <= 0) return false;
  store->ConsumeGernades(1);
  playSound(source, throwClip);
  Vec3 point = landingPoint(*soldier);
  blastAt(point);
  playSound(source, explosionClip);
  if (auto* effect = blast.get()) {
    effect->transform().setPosition(point);
    for (auto* particles : effect->getComponents<ParticleSystem>())
      particles->Play();
  }
  return true;
}

void GrenadeThrower::blastAt(Vec3 point) {
  // Damage does not fall off with distance and walls are not tested: with the defaults, an enemy
  // exactly 8 away still takes the full 200.
  for (auto* enemy : engine().findObjectsOfType<MissionEnemy>())
    if (distance(enemy->transform().position(), point) <= radius) enemy->TakeDamage(damage);
  for (auto* task : engine().findObjectsOfType<MissionTask>())
    if (task->health > 0 && distance(task->transform().position(), point) <= radius)
      task->TakeDamage(damage);
}

Vec3 GrenadeThrower::landingPoint(const GameObject& soldier) const {
  const Transform& from = soldier.transform();
  Vec3 ahead = from.forward();
  // Flattened before normalizing, so that looking up or down does not shorten the throw.
  ahead.y = 0;
  ahead = ahead.normalized();
  // The ray starts one unit up and one ahead, so an unobstructed default throw ends 13 units in
  // front of the soldier.
  Vec3 origin = from.position() + Vec3::up() + ahead;
  auto hit = engine().physics().raycast(origin, ahead, throwDistance);
  return hit ? hit->point : origin + ahead * throwDistance;
}

}  // namespace hs::game
