// Small helpers for scene references: each does nothing for an empty one.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

inline void setShown(const Ref<GameObject>& object, bool shown) {
  if (auto* target = object.get()) target->setActive(shown);
}

inline bool isShown(const Ref<GameObject>& object) {
  auto* target = object.get();
  return target && target->activeSelf();
}

inline void setLabel(const Ref<Text>& label, std::string text) {
  if (auto* target = label.get()) target->text = std::move(text);
}

// A stored integer as the labels show it: plain decimal.
inline std::string storedIntText(Engine& engine, std::string_view key) {
  return std::to_string(engine.store().getInt(key));
}

}  // namespace hs::game
