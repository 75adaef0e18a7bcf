// Draws the UI of the active scene and the persistent objects with Dear ImGui,
// inside an ImGui frame, in the game's theme (theme.h). Placement is in layout.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/fonts.h"
#include "platform/desktop/layout.h"
#include "platform/desktop/textures.h"

namespace hs {
class Engine;
}

namespace hs::desktop {

// What a click asked for, run after the drawing walk (a press may activate,
// create or destroy objects, which must not happen under the walk), and the
// scenario command that does the same ("press Canvas/Play", "set slider
// Canvas/Volume 0.5"), so that a session can be recorded.
struct UiAction {
  std::string command;
  std::function<void()> run;
};
using UiActions = std::vector<UiAction>;

// Size of labels without their own size (dropdowns, toggles), in reference pixels.
inline constexpr float kWidgetFontSize = 14;

// Draws every UI element of the live objects, in scene order (a parent under its
// children): texts, images (their picture tinted by their colour, else a
// rounded coloured panel), buttons, sliders, scroll bars, dropdowns and toggles.
// An object turned about z (its local Euler z, degrees, counter-clockwise) has
// its picture drawn turned about its rect's centre. Widget changes are queued
// in `actions`.
void drawUi(Engine& engine, const Canvas& canvas, const FontSet& fonts, TextureCache& textures,
            UiActions& actions);

}  // namespace hs::desktop
