#include "app/banner_strip.h"

#include <array>

#include "platform/desktop/layout.h"

namespace hs::app {

namespace {

struct WindowShape {
  float width, height;
  const char* name;
};
constexpr std::array<WindowShape, 2> kShapes{{{1280, 720, "1280x720"}, {960, 720, "960x720"}}};

// Widgets and labels a player reads or presses; panels and pictures may run under a banner.
bool isControlOrLabel(const GameObject& object) {
  return object.getComponent<Button>() || object.getComponent<Text>() ||
         object.getComponent<Dropdown>() || object.getComponent<Slider>() ||
         object.getComponent<Scrollbar>() || object.getComponent<Toggle>();
}

// Walks every object, shown or not (a hidden panel may open under a banner),
// placing it as the desktop UI does.
void visit(const GameObject& object, const desktop::CanvasRect& parent, const WindowShape& shape,
           float stripBottom, std::vector<std::string>& problems) {
  desktop::CanvasRect rect = parent;
  const auto* placement = object.getComponent<UiRect>();
  if (placement)
    rect = desktop::placeRect(parent, placement->anchorMin, placement->anchorMax, placement->pivot,
                              placement->position, placement->size);
  if (placement && isControlOrLabel(object) && rect.yMax > stripBottom && rect.width() > 0 &&
      rect.height() > 0)
    problems.push_back(object.path() + ": under the top banner strip at " + shape.name);
  for (const auto& child : object.children())
    visit(*child, rect, shape, stripBottom, problems);
}

}  // namespace

std::vector<std::string> bannerStripProblems(const Scene& scene) {
  std::vector<std::string> problems;
  if (scene.name() == "Main") return problems;
  for (const WindowShape& shape : kShapes) {
    desktop::Canvas canvas = desktop::canvasFor(shape.width, shape.height);
    float stripBottom = canvas.rect.yMax - desktop::kBannerHeight;
    for (const auto& root : scene.roots())
      visit(*root, canvas.rect, shape, stripBottom, problems);
  }
  return problems;
}

}  // namespace hs::app
