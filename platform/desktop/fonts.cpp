/*
 * Fills ImGui's shared font atlas with two faces at every ladder size and answers which of those
 * fonts a text should use. prepare compares the new scale with the built one and calls build when
 * needed, which replaces every stored font pointer. pick and widgetFont only read that table, so
 * prepare must run first, and pointers kept from before a rebuild are no longer valid.
 */
#include "platform/desktop/fonts.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <cmath>

namespace hs::desktop {

namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Latin, Latin Extended-A, punctuation (dashes, ellipsis), currency signs and arrows.
constexpr ImWchar kFullRanges[] = {0x0020, 0x017F, 0x2000, 0x206F, 0x20A0,
                                   0x20CF, 0x2190, 0x21FF, 0};
// Large sizes hold only Latin-1: titles and numbers, and a much smaller atlas.
constexpr ImWchar kLargeRanges[] = {0x0020, 0x00FF, 0};
constexpr float kLargeFromSize = 40;
// The atlas is rebuilt when the scale moves by more than this share.
constexpr float kRebuildTolerance = 0.04f;
constexpr std::size_t kWidgetSizeIndex = 0;

}  // namespace

FontSet::FontSet() : files_{kRegularFile, kBoldFile} {}

bool FontSet::prepare(float canvasScale) {
  // builtScale_ starts at 0, so the first call always builds. After a build at 1.0, a scale of
  // 1.03 keeps the atlas and 1.05 rebuilds it; small drifts add up, because the comparison is with
  // the last build.
  if (builtScale_ > 0 && std::abs(canvasScale / builtScale_ - 1) <= kRebuildTolerance) return false;
  build(canvasScale);
  return true;
}

void FontSet::build(float canvasScale) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  for (int face = 0; face < 2; ++face)
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
      float pixels = std::round(kSizes[i] * canvasScale);
      const ImWchar* ranges = kSizes[i] >= kLargeFromSize ? kLargeRanges : kFullRanges;
      ImFont* font = nullptr;
      if (std::filesystem::exists(files_[face]))
        font = atlas.AddFontFromFileTTF(files_[face].c_str(), pixels, nullptr, ranges);
      // A missing file gets ImGui's built-in font at the same pixel size, so no slot stays null.
      if (!font) {
        ImFontConfig config;
        config.SizePixels = pixels;
        font = atlas.AddFontDefault(&config);
      }
      fonts_[face][i] = font;
    }
  atlas.Build();
  builtScale_ = canvasScale;
}

ImFont* FontSet::pick(FontFace face, float referenceSize) const {
  const auto& ladder = fonts_[face == FontFace::Bold ? 1 : 0];
  // The sizes ascend, so 20 gets the 22 font, while 100 falls through to the 88 one.
  for (std::size_t i = 0; i < kSizes.size(); ++i)
    if (kSizes[i] >= referenceSize) return ladder[i];
  return ladder.back();
}

ImFont* FontSet::widgetFont() const {
  return fonts_[0][kWidgetSizeIndex];
}

}  // namespace hs::desktop
