#include "app/demo.h"

#include "platform/engine.h"
#include "platform/engine/ui.h"

namespace hs::app {

void Demo::step() {
  if (++frame_ % kFramesPerAction != 0) return;
  std::vector<Button*> pressable;
  for (Button* button : engine_.findObjectsOfType<Button>())
    if (button->pressable()) pressable.push_back(button);
  if (pressable.empty()) return;
  int pick = engine_.application().randomRange(0, static_cast<int>(pressable.size()));
  Button* button = pressable[static_cast<std::size_t>(pick)];
  std::string path = button->gameObject().path();
  if (button->press()) {
    presses_.push_back(path);
    out_ << "demo: frame " << engine_.time().frameCount() << ": pressed " << path << "\n";
  }
}

void Demo::report() const {
  out_ << "demo: pressed " << presses_.size() << " buttons\n";
}

}  // namespace hs::app
