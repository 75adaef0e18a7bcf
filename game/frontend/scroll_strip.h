// Moves a strip of UI content with a scroll bar: at value 0 the strip stands
// where the scene put it, at value 1 it has moved `travel` reference pixels to
// the left, so a row of buttons wider than the screen can be brought into view.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class ScrollStrip : public Component {
 public:
  Ref<Scrollbar> scrollbar;
  Ref<UiRect> content;
  float travel = 0;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<ScrollStrip>& t) {
    t.field("scrollbar", &ScrollStrip::scrollbar)
        .field("content", &ScrollStrip::content)
        .field("travel", &ScrollStrip::travel);
  }

 private:
  float restX_ = 0;
};

}  // namespace hs::game
