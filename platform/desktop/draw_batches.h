// Grouping of draw items into instanced calls: neighbours in the drawing order
// that share what one call draws (geometry, shader, picture) become one batch.
// No OpenGL here, so it is unit-tested.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace hs::desktop {

// Splits `items` into runs of neighbours for which `same(first of run, item)`
// holds, keeping their order, so a sorted list draws in as few calls as it can.
template <class T, class Same>
std::vector<std::span<const T>> drawBatches(std::span<const T> items, Same same) {
  std::vector<std::span<const T>> batches;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= items.size(); ++i)
    if (i == items.size() || !same(items[start], items[i])) {
      batches.push_back(items.subspan(start, i - start));
      start = i;
    }
  return batches;
}

}  // namespace hs::desktop
