#include "app/autoplay/screen.h"

namespace hs::app::autoplay {

namespace {

bool callsOperation(const EventBinding& binding, std::string_view typeAndOperation,
                    std::optional<int> argument) {
  const Component* target = binding.target.get();
  if (!target || !target->type() || !binding.operation) return false;
  const std::string& type = target->type()->name;
  if (typeAndOperation.size() != type.size() + 1 + binding.operation->name.size() ||
      !typeAndOperation.starts_with(type) || typeAndOperation[type.size()] != '.' ||
      !typeAndOperation.ends_with(binding.operation->name))
    return false;
  return !argument || (binding.argument.isInt() && binding.argument.asInt() == *argument);
}

}  // namespace

Button* findButton(const Engine& engine, std::string_view typeAndOperation,
                   std::optional<int> argument) {
  for (Button* button : engine.findObjectsOfType<Button>()) {
    if (!button->pressable()) continue;
    for (const EventBinding& binding : button->onClick.bindings)
      if (callsOperation(binding, typeAndOperation, argument)) return button;
  }
  return nullptr;
}

bool canPress(const Engine& engine, std::string_view typeAndOperation,
              std::optional<int> argument) {
  return findButton(engine, typeAndOperation, argument) != nullptr;
}

}  // namespace hs::app::autoplay
