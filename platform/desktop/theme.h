// The look every scene shares: colours and sizes the UI drawing adds on top
// of what the scenes author (shadows, corners, hover and press shading, the
// widgets ImGui draws). The scenes' own palette is in docs/ui.md.
#pragma once

#include "platform/engine/math.h"

namespace hs::desktop::theme {

// Corner radius of buttons and panels, in reference pixels; never more than
// kMaxRoundness of the shorter side, so small chips stay pills, not circles.
inline constexpr float kCornerRadius = 14;
inline constexpr float kMaxRoundness = 0.5f;
// Drop shadow under buttons and panels: offset down and its darkness.
inline constexpr float kShadowOffset = 4;
inline constexpr Color kShadow{0, 0, 0, 0.35f};
// A thin light rim on the top half of a button, for a raised look.
inline constexpr Color kHighlight{1, 1, 1, 0.16f};
// Brightness factors of a hovered and a pressed button; a pressed one also
// sinks by kPressDepth reference pixels.
inline constexpr float kHoverShade = 1.12f;
inline constexpr float kPressShade = 0.82f;
inline constexpr float kPressDepth = 2;
// A button that cannot be pressed keeps its opacity (nothing behind shows
// through) but is greyed: this much of its colour is kept, the rest turned
// to grey, and the result darkened by kDisabledShade.
inline constexpr float kDisabledSaturation = 0.2f;
inline constexpr float kDisabledShade = 0.62f;
// An enabled outline on a button (the chosen one of a set) rings its body at
// least this thick, in reference pixels, just outside its edge.
inline constexpr float kButtonRingWidth = 3;

// Widgets drawn by ImGui (sliders, scroll bars, dropdowns, toggles).
inline constexpr Color kWidgetTrack{0.08f, 0.11f, 0.16f, 0.85f};
inline constexpr Color kWidgetTrackHover{0.13f, 0.17f, 0.24f, 0.9f};
inline constexpr Color kWidgetAccent{1.0f, 0.72f, 0.15f, 1};
inline constexpr Color kWidgetAccentActive{1.0f, 0.82f, 0.35f, 1};
inline constexpr Color kWidgetText{1, 1, 1, 1};
inline constexpr Color kPopup{0.07f, 0.09f, 0.13f, 0.97f};
inline constexpr Color kPopupHover{0.18f, 0.35f, 0.62f, 1};

// Space between a text and the sides of the panel it is drawn on (same object).
inline constexpr float kTextPadding = 12;

// Texts at least this large (reference pixels) and button labels are set in
// the bold face.
inline constexpr int kBoldFromSize = 26;

}  // namespace hs::desktop::theme
