// One step of a menu flow bound to a button: hides a panel and shows the next.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class PanelSwitch : public Component {
 public:
  Ref<GameObject> From;
  Ref<GameObject> To;

  void Switch();

  static void reflect(TypeBuilder<PanelSwitch>& t) {
    t.field("From", &PanelSwitch::From)
        .field("To", &PanelSwitch::To)
        .op("Switch", &PanelSwitch::Switch);
  }
};

}  // namespace hs::game
