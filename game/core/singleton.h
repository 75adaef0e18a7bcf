// Singletons that keep the first live instance: a later duplicate (its scene
// loaded again) removes its own object and leaves the registration alone.
#pragma once

#include "platform/engine.h"

namespace hs::game {

// Registers `self` as `instance` unless another live instance holds it, in
// which case `self`'s object is destroyed. Returns the instance that stays.
template <class T>
T& keepFirstInstance(Ref<T>& instance, T& self) {
  if (T* first = instance.get(); first && first != &self) {
    self.engine().destroy(self.gameObject());
    return *first;
  }
  instance = &self;
  return self;
}

}  // namespace hs::game
