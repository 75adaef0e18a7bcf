/*
 * Finds buttons by walking the scene into a cached list and searching that list on each request.
 * Both searches go through buttons(), which decides whether the list is still fresh, and then test
 * every candidate again, because a button may have gone or stopped being pressable since it was
 * noted.
 */
#include "app/autoplay/screen.h"

#include <algorithm>
#include <cctype>

namespace hs::app::autoplay {

namespace {

constexpr double kRenoteSeconds = 1;

bool callsOperation(const EventBinding& binding, std::string_view typeAndOperation,
                    std::optional<int> argument) {
  const Component* target = binding.target.get();
  if (!target || !target->type() || !binding.operation) return false;
  const std::string& type = target->type()->name;
  // The length is compared first, which keeps the index of the dot in range: type "Store" with
  // operation "Buy" needs exactly 5 + 1 + 3 characters.
  if (typeAndOperation.size() != type.size() + 1 + binding.operation->name.size() ||
      !typeAndOperation.starts_with(type) || typeAndOperation[type.size()] != '.' ||
      !typeAndOperation.ends_with(binding.operation->name))
    return false;
  // Without a wanted argument any binding of the operation matches; with one, the binding must
  // carry that very integer.
  return !argument || (binding.argument.isInt() && binding.argument.asInt() == *argument);
}

bool sameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::vector<Ref<Button>>& Screen::buttons() {
  const Scene* scene = &engine_.scenes().activeScene();
  double now = engine_.time().unscaledTime();
  // Scenes are compared by address only, and a new one may take an old one's address, so an empty
  // first reference also forces a new walk.
  bool stale = scene != scene_ || now - notedAt_ >= kRenoteSeconds ||
               (!buttons_.empty() && !buttons_.front());
  if (!stale) return buttons_;
  scene_ = scene;
  notedAt_ = now;
  buttons_.clear();
  engine_.forEachObject([&](GameObject& object) {
    for (Button* button : object.getComponents<Button>())
      buttons_.push_back(button);
  });
  return buttons_;
}

Button* Screen::find(std::string_view typeAndOperation, std::optional<int> argument) {
  for (const Ref<Button>& ref : buttons()) {
    Button* button = ref.get();
    if (!button || !button->pressable()) continue;
    for (const EventBinding& binding : button->onClick.bindings)
      if (callsOperation(binding, typeAndOperation, argument)) return button;
  }
  return nullptr;
}

Button* Screen::findLabelled(std::string_view label) {
  for (const Ref<Button>& ref : buttons()) {
    Button* button = ref.get();
    if (!button || !button->pressable()) continue;
    for (const Text* text : button->gameObject().getComponentsInChildren<Text>())
      if (sameText(text->text, label)) return button;
  }
  return nullptr;
}

}  // namespace hs::app::autoplay
