/*
 * Registers each UI widget type with the type registry under a string equal to its class name, so
 * a renamed class keeps its registered name until the string here changes too.
 */
#include "platform/engine/builtin.h"
#include "platform/engine/reflection.h"
#include "platform/engine/ui.h"

namespace hs {

void registerUiTypes(TypeRegistry& registry) {
  registry.component<UiRect>("UiRect");
  registry.component<Text>("Text");
  registry.component<Image>("Image");
  registry.component<Button>("Button");
  registry.component<HoldButton>("HoldButton");
  registry.component<SteeringWheel>("SteeringWheel");
  registry.component<Slider>("Slider");
  registry.component<Scrollbar>("Scrollbar");
  registry.component<Dropdown>("Dropdown");
  registry.component<Toggle>("Toggle");
  registry.component<Outline>("Outline");
}

}  // namespace hs
