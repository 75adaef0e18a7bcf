/*
 * Cycles through a list of objects in an endless routine started with the component.
 */
#include "game/visuals/arrow_cortine.h"

namespace hs::game {

void arrowCortine::start() {
  startRoutine(cycle());
}

Routine arrowCortine::cycle() {
  while (true) {
    showOnly(index);
    // With three sets the index runs 0, 1, 2, 0; an empty list keeps it at 0.
    index = index + 1 < static_cast<int>(sets.size()) ? index + 1 : 0;
    co_await waitSeconds(waitTime);
  }
}

void arrowCortine::showOnly(int shown) {
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (auto* entry = sets[i].get()) entry->setActive(static_cast<int>(i) == shown);
}

}  // namespace hs::game
