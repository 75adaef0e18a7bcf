// What the bot sees on screen: the buttons a player can press now, found by
// what they do (the operation their click calls) or by their label.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace hs::app::autoplay {

// The buttons of the scene on screen, noted when the scene changes and again
// every second (for controls that appear later), so that looking for one does
// not walk the whole scene.
class Screen {
 public:
  explicit Screen(Engine& engine) : engine_(engine) {}

  // The first pressable button whose click calls `Type.operation` (with
  // `argument` when given); nullptr when none is on screen.
  Button* find(std::string_view typeAndOperation, std::optional<int> argument = std::nullopt);
  bool canPress(std::string_view typeAndOperation, std::optional<int> argument = std::nullopt) {
    return find(typeAndOperation, argument) != nullptr;
  }
  // The first pressable button with a label reading `label`, case aside.
  Button* findLabelled(std::string_view label);

 private:
  const std::vector<Ref<Button>>& buttons();

  Engine& engine_;
  std::vector<Ref<Button>> buttons_;
  const Scene* scene_ = nullptr;
  double notedAt_ = 0;
};

}  // namespace hs::app::autoplay
