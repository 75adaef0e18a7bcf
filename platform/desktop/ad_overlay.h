// The simulated ads on the desktop: the open full-screen ad covers the window
// as a test ad with a close button (rewarded videos: watch to the end or skip),
// and visible banners show as strips at their edge of the window.
#pragma once

#include "platform/desktop/ui_draw.h"

namespace hs::desktop {

// Draws inside an ImGui frame, above the game's UI; the buttons end the ad
// through the ad simulation, queued in `actions`. An open full-screen ad drops
// the game's clicks already queued this frame: they were made under the ad.
// Nothing without an ad simulation.
void drawAds(Engine& engine, const Canvas& canvas, const FontSet& fonts, UiActions& actions);

}  // namespace hs::desktop
