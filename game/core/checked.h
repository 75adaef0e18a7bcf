// Range-checked access to authored arrays: an index out of range is treated
// as a missing object (nullptr), never as undefined behaviour.
#pragma once

#include <cstddef>
#include <vector>

namespace hs::game {

template <class T>
T* at(std::vector<T>& items, long long index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size()
             ? &items[static_cast<std::size_t>(index)]
             : nullptr;
}

template <class T>
const T* at(const std::vector<T>& items, long long index) {
  return index >= 0 && static_cast<std::size_t>(index) < items.size()
             ? &items[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace hs::game
