// The UI's fonts: DejaVu Sans and Sans Bold rasterised by FreeType at a ladder
// of sizes for the window's current canvas scale, so every text is drawn from
// an atlas close to its on-screen size (crisp, not a stretched bitmap).
#pragma once

#include <array>
#include <filesystem>

struct ImFont;

namespace hs::desktop {

enum class FontFace { Regular, Bold };

class FontSet {
 public:
  // Sizes of the ladder in reference pixels; a text picks the first one that
  // is not smaller than its own size (the largest above it).
  static constexpr std::array<float, 8> kSizes{14, 18, 22, 28, 36, 48, 64, 88};

  FontSet();

  // Rebuilds the atlas when the canvas scale has changed noticeably since the
  // last build. Call outside an ImGui frame; true when the atlas was rebuilt
  // (the renderer back end must then upload it again).
  bool prepare(float canvasScale);

  // The font to draw `referenceSize` text in, and the size to pass ImGui for it.
  ImFont* pick(FontFace face, float referenceSize) const;
  // The regular face of the size ImGui widgets use by default.
  ImFont* widgetFont() const;

 private:
  void build(float canvasScale);

  std::filesystem::path files_[2];
  std::array<ImFont*, kSizes.size()> fonts_[2]{};
  float builtScale_ = 0;
};

}  // namespace hs::desktop
