// A rating shown as a filled bar: the Slider on the same object holds the value
// (the shop writes it there) and stays disabled, so nothing draws it or drags it;
// the fill image shows its share of the slider's range.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class RatingBar : public Component {
 public:
  Ref<Image> fill;

  void update() override;

  static void reflect(TypeBuilder<RatingBar>& t) { t.field("fill", &RatingBar::fill); }
};

}  // namespace hs::game
