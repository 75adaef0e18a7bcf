// The mission's grenade control: throws one grenade from the player's
// supplies (ConsumeGernades) a few metres ahead of the player's view; its
// blast damages every enemy and destructible task object (the tank) within
// `radius`. Refused with no grenade held.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class GrenadeThrower : public Component {
 public:
  // Where the grenade lands: this far along the player's view, or the first
  // thing in the way.
  float throwDistance = 12;
  float radius = 8;
  float damage = 200;
  // Shows the grenades held.
  Ref<Text> countText;
  Ref<AudioSource> source;
  Ref<AudioClip> throwClip;
  Ref<AudioClip> explosionClip;
  // Moved to the blast point; its particle systems play there (fireball, smoke).
  Ref<GameObject> blast;

  // The "g" key throws.
  void update() override;

  // Throws one grenade; false when none is held or there is no player in play.
  bool ThrowGrenade();
  void Throw() { ThrowGrenade(); }

  static void reflect(TypeBuilder<GrenadeThrower>& t);

 private:
  Vec3 landingPoint(const GameObject& soldier) const;
  void blastAt(Vec3 point);
};

}  // namespace hs::game
