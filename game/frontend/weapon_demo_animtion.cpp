/*
 * Plays the named clip, or does nothing without an Animation component.
 */
#include "game/frontend/weapon_demo_animtion.h"

namespace hs::game {

void WeaponDemoAnimtion::PlayDemoAnimation() {
  if (auto* player = getComponent<Animation>()) player->play(DemoAnimation);
}

}  // namespace hs::game
