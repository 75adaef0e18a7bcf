/*
 * Maps the slider's value to a fill share each frame: 3 in a range of 1 to 5 gives 0.5, and an
 * empty range gives 0.
 */
#include "game/frontend/rating_bar.h"

namespace hs::game {

void RatingBar::update() {
  const auto* rating = getComponent<Slider>();
  auto* image = fill.get();
  if (!rating || !image) return;
  float range = rating->maxValue - rating->minValue;
  image->setFillAmount(range > 0 ? (rating->value() - rating->minValue) / range : 0);
}

}  // namespace hs::game
