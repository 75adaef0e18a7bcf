/*
 * Each update runs down the shot cooldown and marker time, turns the figure and its view, then
 * fires, so a shot follows the same frame's aim. Fire spends the cooldown and plays the shot's
 * effects before casting its ray, so a miss costs as much as a hit. A hit starts the marker time
 * that update or onDisable ends.
 */
#include "game/commando/player_weapon.h"

#include "game/commando/combat.h"
#include "game/core/show_hide.h"

namespace hs::game {

void PlayerWeapon::reflect(TypeBuilder<PlayerWeapon>& t) {
  using W = PlayerWeapon;
  t.field("aim", &W::aim)
      .field("damage", &W::damage)
      .field("range", &W::range)
      .field("turnSpeed", &W::turnSpeed)
      .field("fireInterval", &W::fireInterval)
      .field("shotSource", &W::shotSource)
      .field("shotClip", &W::shotClip)
      .field("muzzleFlash", &W::muzzleFlash)
      .field("recoil", &W::recoil)
      .field("hitMarker", &W::hitMarker)
      .field("hitClip", &W::hitClip)
      .field("hitMarkerSeconds", &W::hitMarkerSeconds)
      .op("Fire", &W::Shoot);
}

Transform& PlayerWeapon::view() const {
  auto* object = aim.get();
  return object ? object->transform() : transform();
}

void PlayerWeapon::update() {
  auto& input = engine().input();
  float dt = engine().time().deltaTime();
  cooldown_ -= dt;
  // The first test keeps the hide to the one frame in which the time runs out: 0.01 left and a
  // 0.02 frame give -0.01.
  if (markerLeft_ > 0 && (markerLeft_ -= dt) <= 0) showHitMarker(false);
  // While game time stands still, mouse movement and clicks have no effect.
  if (dt <= 0) return;
  float turn = input.getAxis("Mouse X") * turnSpeed;
  float pitch = -input.getAxis("Mouse Y") * turnSpeed;
  // Yaw turns the whole figure about the world's up axis; pitch tilts just the view, so the figure
  // stays upright when `aim` is a separate object.
  if (turn != 0) transform().rotate({0, turn, 0}, Space::World);
  if (pitch != 0) view().rotate({pitch, 0, 0}, Space::Self);
  bool clicked = input.getMouseButtonDown(0) && !input.mouseButtonTakenByUi(0);
  if (clicked || input.getKeyDown("space")) Fire();
}

void PlayerWeapon::onDisable() {
  // A disabled component gets no more updates to run the time down, so the marker would stay on
  // screen.
  if (markerLeft_ > 0) showHitMarker(false);
  markerLeft_ = 0;
}

bool PlayerWeapon::Fire() {
  if (cooldown_ > 0) return false;
  cooldown_ = fireInterval;
  playSound(shotSource, shotClip);
  flashMuzzle(muzzleFlash);
  kick();
  const Transform& from = view();
  Vec3 direction = from.forward();
  // From the eye, past the figure's own collider: a wall the figure stands against stops it.
  auto hit = engine().physics().raycast(from.position(), direction, range, false, &gameObject());
  if (!hit || !hit->collider || !damageTarget(hit->collider->gameObject(), damage)) return false;
  playSound(shotSource, hitClip);
  showHitMarker(true);
  markerLeft_ = hitMarkerSeconds;
  return true;
}

void PlayerWeapon::kick() {
  Animation* animation = recoil.get();
  if (animation && !animation->clips.empty()) animation->play(animation->clips.front()->name);
}

void PlayerWeapon::showHitMarker(bool shown) {
  setShown(hitMarker, shown);
}

}  // namespace hs::game
