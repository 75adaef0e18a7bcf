/*
 * Shifts the strip from its resting x: rest 100, travel 400 and bar value 0.5 give -100.
 */
#include "game/frontend/scroll_strip.h"

namespace hs::game {

void ScrollStrip::start() {
  if (const auto* strip = content.get()) restX_ = strip->position.x;
}

void ScrollStrip::update() {
  auto* strip = content.get();
  const auto* bar = scrollbar.get();
  if (strip && bar) strip->position.x = restX_ - bar->value() * travel;
}

}  // namespace hs::game
