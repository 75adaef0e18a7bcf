// The click of every button of a scene: forwards to the persistent settings
// controller's PlayOnButtonPress, which lives in another scene's object tree
// and so cannot be a binding target of this scene's buttons.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class ButtonSound : public Component {
 public:
  // SettingController._Instance.PlayOnButtonPress(); nothing without one.
  void PlayOnButtonPress();

  static void reflect(TypeBuilder<ButtonSound>& t) {
    t.op("PlayOnButtonPress", &ButtonSound::PlayOnButtonPress);
  }
};

}  // namespace hs::game
