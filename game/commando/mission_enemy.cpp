/*
 * Runs an enemy's fight as a per-frame decision. update waits until the mission is in play and a
 * soldier is active, latches alerted, then hands over to engage, which either walks the route or
 * stands and shoots. Damage enters through TakeDamage, which leads to Kill, and Kill schedules
 * Remove. The dead flag gates update, TakeDamage and Kill, so a fallen enemy neither acts nor
 * counts twice.
 */
#include "game/commando/mission_enemy.h"

#include "game/commando/combat.h"
#include "game/commando/enemy_counter.h"
#include "game/commando/mission_navigation.h"
#include "game/commando/player_health.h"
#include "game/core/checked.h"
#include "game/core/keys.h"

namespace hs::game {

namespace {
// Eye height above a standing figure's centre, where shots start and aim.
constexpr float kEyeHeight = 0.6f;
// The fallen enemy lies on its back.
constexpr float kFallenPitch = -90;
}  // namespace

void MissionEnemy::reflect(TypeBuilder<MissionEnemy>& t) {
  using E = MissionEnemy;
  t.field("health", &E::health)
      .field("dead", &E::dead)
      .field("alerted", &E::alerted)
      .field("noticeRange", &E::noticeRange)
      .field("fireRange", &E::fireRange)
      .field("fireInterval", &E::fireInterval)
      .field("shotDamage", &E::shotDamage)
      .field("moveSpeed", &E::moveSpeed)
      .field("shotSource", &E::shotSource)
      .field("shotClip", &E::shotClip)
      .field("muzzleFlash", &E::muzzleFlash)
      .field("corpseSeconds", &E::corpseSeconds)
      .op("TakeDamage", &E::TakeDamage)
      .op("Kill", &E::Kill)
      .op("Remove", &E::Remove);
}

void MissionEnemy::start() {
  // A stored difficulty with no entry in shotDamage yields null, and the shots then do 0 damage.
  const float* damage = at(shotDamage, engine().store().getInt(keys::kDifficulty));
  damagePerShot_ = damage ? *damage : 0;
  cooldown_ = fireInterval;
}

void MissionEnemy::update() {
  if (dead || !missionInPlay()) return;
  float dt = engine().time().deltaTime();
  if (dt <= 0) return;
  // Runs down even before the player is noticed: with an interval of 2, an enemy in play for 2
  // seconds fires on first sight.
  cooldown_ -= dt;
  GameObject* target = activeSoldier(engine());
  if (!target) return;
  if (!alerted && distance(target->transform().position(), transform().position()) <= noticeRange)
    alerted = true;
  if (alerted) engage(*target);
}

// Faces the player; walks closer until in range and in sight, then fires.
void MissionEnemy::engage(GameObject& target) {
  Vec3 goal = target.transform().position();
  Vec3 toGoal = onGround(goal - transform().position());
  // Directly above or below the player the ground offset is nearly zero and gives no direction to
  // face.
  if (toGoal.length() > 0.01f) transform().lookAt(transform().position() + toGoal);
  bool inRange = toGoal.length() <= fireRange;
  if (inRange && sees(target)) {
    walker_.stop();
    if (cooldown_ <= 0) shoot();
    return;
  }
  walker_.walk(transform(), goal, moveSpeed, engine().time().deltaTime());
}

bool MissionEnemy::sees(const GameObject& target) const {
  Vec3 eye = transform().position() + Vec3::up() * kEyeHeight;
  Vec3 aimAt = target.transform().position() + Vec3::up() * kEyeHeight;
  Vec3 direction = (aimAt - eye).normalized();
  // The ray skips this enemy's own object; whatever it hits first must belong to the target, so
  // cover blocks the shot.
  auto hit = engine().physics().raycast(eye, direction, fireRange, false, &gameObject());
  return hit && hit->collider && hit->collider->gameObject().isWithin(target);
}

void MissionEnemy::shoot() {
  cooldown_ = fireInterval;
  playSound(shotSource, shotClip);
  flashMuzzle(muzzleFlash);
  if (auto* player = PlayerHealth::instance.get()) player->TakeDamage(damagePerShot_);
}

void MissionEnemy::TakeDamage(float amount) {
  if (dead) return;
  alerted = true;
  health -= amount;
  // A grenade's default 200 takes health from 100 to -100; Kill then resets it to 0.
  if (health <= 0) Kill();
}

void MissionEnemy::Kill() {
  if (dead) return;
  // Set before the counter is told, so a repeated Kill returns early.
  dead = true;
  health = 0;
  for (auto* collider : gameObject().getComponents<Collider>())
    collider->setEnabled(false);
  transform().rotate({kFallenPitch, 0, 0}, Space::Self);
  if (auto* counter = EnemyCounter::_instance.get()) counter->EnemyDec();
  invoke("Remove", corpseSeconds);
}

void MissionEnemy::Remove() {
  gameObject().setActive(false);
}

}  // namespace hs::game
