// Plays a weapon's demo clip on the object's own animation player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class WeaponDemoAnimtion : public Component {
 public:
  // Name of the clip to play.
  std::string DemoAnimation;

  void PlayDemoAnimation();

  static void reflect(TypeBuilder<WeaponDemoAnimtion>& t) {
    t.field("DemoAnimation", &WeaponDemoAnimtion::DemoAnimation)
        .op("PlayDemoAnimation", &WeaponDemoAnimtion::PlayDemoAnimation);
  }
};

}  // namespace hs::game
