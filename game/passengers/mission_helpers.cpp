/*
 * Looks up children and named objects, tolerating missing ones, and turns floats into text.
 */
#include "game/passengers/mission_helpers.h"

#include <charconv>

namespace hs::game {

GameObject* childAt(const GameObject* parent, int index) {
  // Negative indices are refused before the cast, which would turn -1 into a huge unsigned index.
  if (!parent || index < 0) return nullptr;
  return parent->child(static_cast<std::size_t>(index));
}

std::string floatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

void destroyNamed(Engine& engine, const char* name) {
  if (GameObject* found = engine.find(name)) engine.destroy(*found);
}

}  // namespace hs::game
