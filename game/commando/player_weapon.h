// The player figure's weapon: turns the view with the mouse and fires along
// it, hitting the first enemy or destructible task object in range. Each shot
// sounds, flashes and kicks the weapon in view back; a hit shows the HUD's hit
// marker for a moment.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class PlayerWeapon : public Component {
 public:
  // The view that aims and fires; empty: this object.
  Ref<GameObject> aim;
  float damage = 50;
  float range = 100;
  // Degrees of turn per unit of mouse movement.
  float turnSpeed = 3;
  // Shortest time between two shots, in seconds of game time.
  float fireInterval = 0;
  Ref<AudioSource> shotSource;
  Ref<AudioClip> shotClip;
  // Flashes at the barrel on every shot.
  Ref<ParticleSystem> muzzleFlash;
  // Plays its first clip from the start on every shot: the weapon in view's kick.
  Ref<Animation> recoil;
  // Shown for `hitMarkerSeconds` after a shot that hit, with `hitClip`.
  Ref<GameObject> hitMarker;
  Ref<AudioClip> hitClip;
  float hitMarkerSeconds = 0.2f;

  // Turns with "Mouse X"/"Mouse Y"; fires on a left mouse press that no UI control
  // took (a HUD button does its own work) or on the "space" key.
  void update() override;
  void onDisable() override;

  // One shot along the view; false when it hit nothing that takes damage.
  bool Fire();
  void Shoot() { Fire(); }

  static void reflect(TypeBuilder<PlayerWeapon>& t);

 private:
  Transform& view() const;
  void showHitMarker(bool shown);
  void kick();

  float cooldown_ = 0;
  float markerLeft_ = 0;
};

}  // namespace hs::game
