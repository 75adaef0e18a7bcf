// Showing, hiding and labelling scene objects through weak references: an
// empty reference (never set, or destroyed) is skipped.
#pragma once

#include <string>
#include <type_traits>

#include "platform/engine.h"

namespace hs::game {

inline void setShown(const Ref<GameObject>& object, bool shown) {
  if (auto* target = object.get()) target->setActive(shown);
}

// Shows or hides the object a component sits on (a label, an image…).
template <class T>
requires std::is_base_of_v<Component, T>
inline void setShown(const Ref<T>& component, bool shown) {
  if (auto* target = component.get()) target->gameObject().setActive(shown);
}

inline bool isShown(const Ref<GameObject>& object) {
  auto* target = object.get();
  return target && target->activeSelf();
}

inline void setLabel(const Ref<Text>& label, std::string text) {
  if (auto* target = label.get()) target->text = std::move(text);
}

}  // namespace hs::game
