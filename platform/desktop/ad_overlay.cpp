/*
 * Paints the simulated ads with Dear ImGui and turns presses on the ad card into queued actions.
 * drawAds asks the simulation for visible banners and open full-screen ads, draws the banners,
 * then shows one open ad as a card and empties the queue before that card can add its own press.
 * Drawing leaves the simulation as it is: the lambda from queueEnding ends the ad later, when the
 * owner of the queue runs it. Layout constants are in reference pixels and are multiplied by the
 * canvas scale on their way to ImGui.
 */
#include "platform/desktop/ad_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/ads/simulation.h"

namespace hs::desktop {

namespace {

// The test ad card, in reference pixels.
constexpr float kCardWidth = 600, kCardPadding = 24;
constexpr float kCreativeHeight = 220, kBadgeHeight = 30;
constexpr float kButtonWidth = 260, kButtonHeight = 56, kButtonGap = 20;
// Three paddings: above the picture, between picture and buttons, and below the buttons. That
// gives 220 + 56 + 72 = 348, so a change to the card's rows has to be carried into this sum.
constexpr float kCardHeight = kCreativeHeight + kButtonHeight + 3 * kCardPadding;
constexpr float kTitleSize = 42, kDetailSize = 21, kBadgeSize = 18;  // text sizes

// The game's palette (docs/ui.md): the card is a dialog panel over a dimmed
// window; the ad's own picture is a deep blue-to-teal gradient.
constexpr ImU32 kBackdrop = IM_COL32(5, 8, 13, 235);
constexpr ImU32 kPanel = IM_COL32(18, 26, 38, 250);
constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 110);
constexpr ImU32 kCreativeTop = IM_COL32(24, 58, 120, 255);
constexpr ImU32 kCreativeBottom = IM_COL32(16, 112, 118, 255);
constexpr ImU32 kGold = IM_COL32(255, 176, 32, 255);
constexpr ImU32 kTextDark = IM_COL32(22, 25, 31, 255);
constexpr ImU32 kTextMuted = IM_COL32(201, 211, 223, 255);
// Button colours are floats from 0 to 1, unlike the packed colours above, because brighter
// multiplies their channels and the ImGui style stack takes them in this form.
const ImVec4 kPrimary{0.153f, 0.502f, 0.204f, 1}, kSecondary{0.122f, 0.392f, 0.784f, 1},
    kNeutral{0.227f, 0.275f, 0.337f, 1};

// Yields network, format and placement as "network format: id"; an empty id drops the colon as
// well, so no dangling separator is shown.
std::string describe(const ads::detail::AdSlot& slot) {
  return std::string(ads::networkName(slot.network)) + " " +
         std::string(ads::formatName(slot.format)) + (slot.id.empty() ? "" : ": " + slot.id);
}

// Gives the verb of the recorded command. The switch has no default, so a compiler can warn when a
// new AdEnding lacks a case; the return after it serves values outside the enumerators.
const char* endingCommand(ads::AdEnding ending) {
  switch (ending) {
    case ads::AdEnding::Finish:
      return "finish";
    case ads::AdEnding::Skip:
      return "skip";
    case ads::AdEnding::Close:
      return "close";
    case ads::AdEnding::Abort:
      return "abort";
  }
  return "";
}

void queueEnding(UiActions& actions, ads::AdSimulation& simulation, const ads::detail::AdSlot& slot,
                 ads::AdEnding ending) {
  // Builds text of the form "ads skip network.format". It must name the same ending and target as
  // the lambda below, since a recorded session has only this text to replay the press from.
  std::string command = std::string("ads ") + endingCommand(ending) + " " +
                        std::string(ads::networkName(slot.network)) + "." +
                        std::string(ads::formatName(slot.format));
  // The action runs after drawing has finished, so it captures a Ref, tested before use, and its
  // own target instead of the slot reference. If the simulation is gone by then, the press does
  // nothing.
  actions.push_back(UiAction{command, [ref = Ref<ads::AdSimulation>(simulation),
                                       target = ads::AdTarget{slot.network, slot.format}, ending] {
                               if (ads::AdSimulation* live = ref.get())
                                 live->endOpenAd(target, ending);
                             }});
}

ImVec4 brighter(ImVec4 c, float factor) {
  return {std::min(c.x * factor, 1.0f), std::min(c.y * factor, 1.0f), std::min(c.z * factor, 1.0f),
          c.w};
}

// A rounded button in `colour` at the cursor, `width` reference pixels wide.
bool themedButton(const char* label, ImVec4 colour, float width, float scale) {
  ImGui::PushStyleColor(ImGuiCol_Button, colour);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, brighter(colour, 1.12f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, brighter(colour, 0.82f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{1, 1, 1, 1});
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 14 * scale);
  bool clicked = ImGui::Button(label, {width * scale, kButtonHeight * scale});
  // The pops must match the pushes above, one style variable and four colours, or this button's
  // look would leak into later widgets.
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(4);
  return clicked;
}

// Runs `draw` in the theme's font at `referenceSize`, from the atlas of that size.
template <class Draw>
void inFont(const FontSet& fonts, FontFace face, float referenceSize, float scale, Draw draw) {
  ImFont* font = fonts.pick(face, referenceSize);
  ImGui::PushFont(font);
  // Widgets take their size from the window's font scale, not from a parameter. Dividing by the
  // atlas size makes the result exact: for a 42-pixel atlas font, a reference size of 21 at scale
  // 2 gives factor 1 and 42-pixel text.
  ImGui::SetWindowFontScale(referenceSize * scale / font->FontSize);
  draw();
  ImGui::PopFont();
}

float textWidth(const ImFont& font, float size, const std::string& text) {
  // FLT_MAX and a wrap width of 0 turn off clipping and wrapping, so the text is measured as a
  // single line.
  return font.CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
}

// `text` centred across [left, right] with its top at `top`, window pixels.
void textCentredIn(ImDrawList& list, const ImFont& font, float size, float left, float right,
                   float top, ImU32 colour, const std::string& text) {
  float width = textWidth(font, size, text);
  // Whole-pixel positions keep the glyphs sharp. A text 41 wide between 0 and 100 would start at
  // 29.5 and is moved to 30.
  list.AddText(&font, size, {std::round((left + right - width) * 0.5f), std::round(top)}, colour,
               text.c_str());
}

// Kept apart from drawBadge so that drawBanner can measure its whole row before drawing any of it.
// The extra 20 leaves 10 reference pixels on each side of the text.
float badgeWidth(const FontSet& fonts, float scale) {
  return textWidth(*fonts.pick(FontFace::Bold, kBadgeSize), kBadgeSize * scale, "AD") + 20 * scale;
}

// The gold "AD" badge with its top left at `at`; returns its right edge.
float drawBadge(ImDrawList& list, const FontSet& fonts, ImVec2 at, float scale) {
  float size = kBadgeSize * scale;
  ImVec2 end{at.x + badgeWidth(fonts, scale), at.y + kBadgeHeight * scale};
  list.AddRectFilled(at, end, kGold, 6 * scale);
  textCentredIn(list, *fonts.pick(FontFace::Bold, kBadgeSize), size, at.x, end.x,
                at.y + (kBadgeHeight * scale - size) * 0.5f, kTextDark, "AD");
  return end.x;
}

// The card's picture: the ad's gradient with "Test ad" and which network,
// format and placement it stands for, and the gold "AD" badge in its corner.
void drawCreative(ImDrawList& list, const FontSet& fonts, const ads::detail::AdSlot& slot,
                  ImVec2 min, ImVec2 max, float scale) {
  float rounding = 10 * scale;
  // The multi-colour rectangle below cannot have rounded corners, so two flat rounded caps supply
  // them. Each cap is twice the rounding high and the gradient starts one rounding in, covering
  // the caps' inner halves; its end colours equal the cap colours, so no seam shows.
  list.AddRectFilled(min, {max.x, min.y + 2 * rounding}, kCreativeTop, rounding,
                     ImDrawFlags_RoundCornersTop);
  list.AddRectFilled({min.x, max.y - 2 * rounding}, max, kCreativeBottom, rounding,
                     ImDrawFlags_RoundCornersBottom);
  list.AddRectFilledMultiColor({min.x, min.y + rounding}, {max.x, max.y - rounding}, kCreativeTop,
                               kCreativeTop, kCreativeBottom, kCreativeBottom);
  float middle = (min.y + max.y) * 0.5f;
  ImFont* bold = fonts.pick(FontFace::Bold, kTitleSize);
  ImFont* regular = fonts.pick(FontFace::Regular, kDetailSize);
  // The title's bottom sits on the middle line and the detail starts 12 reference pixels below it,
  // so the pair reads as one block around the centre.
  textCentredIn(list, *bold, kTitleSize * scale, min.x, max.x, middle - kTitleSize * scale,
                IM_COL32_WHITE, "Test ad");
  textCentredIn(list, *regular, kDetailSize * scale, min.x, max.x, middle + 12 * scale, kTextMuted,
                describe(slot));

  drawBadge(list, fonts, {min.x + 12 * scale, min.y + 12 * scale}, scale);
}

// The card's buttons, centred in one row at `top`: Close for an
// interstitial, "Watch to the end" and "Skip" for a rewarded video.
void drawAdButtons(ads::AdSimulation& simulation, const ads::detail::AdSlot& slot, float top,
                   float windowWidth, float scale, UiActions& actions) {
  bool rewarded = slot.format == ads::Format::Rewarded;
  // Two buttons and their gap take 2 * 260 + 20 = 540, which fits the 552 left between the card's
  // paddings. Wider buttons would need a wider card.
  float rowWidth = rewarded ? 2 * kButtonWidth + kButtonGap : kButtonWidth;
  ImGui::SetCursorScreenPos({(windowWidth - rowWidth * scale) * 0.5f, top});
  if (!rewarded) {
    if (themedButton("Close", kSecondary, kButtonWidth, scale))
      queueEnding(actions, simulation, slot, ads::AdEnding::Close);
    return;
  }
  if (themedButton("Watch to the end", kPrimary, kButtonWidth, scale))
    queueEnding(actions, simulation, slot, ads::AdEnding::Finish);
  ImGui::SameLine(0, kButtonGap * scale);
  if (themedButton("Skip", kNeutral, kButtonWidth, scale))
    queueEnding(actions, simulation, slot, ads::AdEnding::Skip);
}

void drawFullScreenAd(ads::AdSimulation& simulation, const ads::detail::AdSlot& slot,
                      const Canvas& canvas, const FontSet& fonts, UiActions& actions) {
  float scale = canvas.scale;
  // The canvas rectangle is in reference pixels; multiplied by the scale it gives the window size
  // that the rest of the function works in.
  ImVec2 window{canvas.rect.width() * scale, canvas.rect.height() * scale};
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(window);
  ImGui::SetNextWindowBgAlpha(0);
  // Focus is requested on every frame the ad is open, which brings this window in front of the
  // game's own ImGui windows.
  ImGui::SetNextWindowFocus();
  // No border and no padding: the backdrop reaches every edge of the window.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin(
      "##test-ad", nullptr,
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled({0, 0}, window, kBackdrop);

  ImVec2 card{(window.x - kCardWidth * scale) * 0.5f, (window.y - kCardHeight * scale) * 0.5f};
  ImVec2 cardEnd{card.x + kCardWidth * scale, card.y + kCardHeight * scale};
  float rounding = 14 * scale, padding = kCardPadding * scale;
  list.AddRectFilled({card.x, card.y + 4 * scale}, {cardEnd.x, cardEnd.y + 4 * scale}, kShadow,
                     rounding);
  list.AddRectFilled(card, cardEnd, kPanel, rounding);
  ImVec2 creative{card.x + padding, card.y + padding};
  drawCreative(list, fonts, slot, creative,
               {cardEnd.x - padding, creative.y + kCreativeHeight * scale}, scale);

  // Measured up from the card's bottom: 348 - 24 - 56 puts the buttons at 268, while the picture
  // ends at 24 + 220 = 244, leaving one padding between them.
  float buttonsTop = cardEnd.y - padding - kButtonHeight * scale;
  inFont(fonts, FontFace::Bold, kDetailSize, scale,
         [&] { drawAdButtons(simulation, slot, buttonsTop, window.x, scale, actions); });
  // ImGui needs End for every Begin, whatever Begin returned, and the two style variables are
  // popped only after it.
  ImGui::End();
  ImGui::PopStyleVar(2);
}

// Looks for either spelling anywhere in the text, so "BottomCenter" counts as bottom. Other text,
// including an empty position, puts the banner at the top.
bool atBottom(const std::string& position) {
  return position.find("Bottom") != std::string::npos ||
         position.find("bottom") != std::string::npos;
}

// A banner: a panel-coloured strip edged in gold on its inner side, with the
// "AD" badge, "Test banner" and which network and placement it stands for.
void drawBanner(const ads::detail::AdSlot& slot, const Canvas& canvas, const FontSet& fonts) {
  float scale = canvas.scale;
  ImVec2 window{canvas.rect.width() * scale, canvas.rect.height() * scale};
  float height = kBannerHeight * scale;
  bool bottom = atBottom(slot.position);
  float top = bottom ? window.y - height : 0;
  // The gold line marks the side facing the game: the strip's top when it sits at the bottom,
  // otherwise one reference pixel above its lower end so that the line stays on the strip.
  float edge = bottom ? top : top + height - scale;
  // The foreground list is rendered after all ImGui windows, so a banner needs no window of its
  // own and adds no clickable item.
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list.AddRectFilled({0, top}, {window.x, top + height}, kPanel);
  list.AddLine({0, edge}, {window.x, edge}, kGold, scale);

  const ImFont& bold = *fonts.pick(FontFace::Bold, kDetailSize);
  const ImFont& regular = *fonts.pick(FontFace::Regular, kBadgeSize);
  const std::string title = "Test banner", detail = describe(slot);
  float titleSize = kDetailSize * scale, detailSize = kBadgeSize * scale, gap = 12 * scale;
  float titleWidth = textWidth(bold, titleSize, title);
  float rowWidth =
      badgeWidth(fonts, scale) + gap + titleWidth + gap + textWidth(regular, detailSize, detail);
  float x = std::round((window.x - rowWidth) * 0.5f);
  // drawBadge returns its right edge, so x moves on to the title's start. The order and gaps here
  // must match the sum in rowWidth, or the row is no longer centred.
  x = drawBadge(list, fonts, {x, top + (height - kBadgeHeight * scale) * 0.5f}, scale) + gap;
  list.AddText(&bold, titleSize, {x, std::round(top + (height - titleSize) * 0.5f)}, IM_COL32_WHITE,
               title.c_str());
  list.AddText(&regular, detailSize,
               {x + titleWidth + gap, std::round(top + (height - detailSize) * 0.5f)}, kTextMuted,
               detail.c_str());
}

}  // namespace

void drawAds(Engine& engine, const Canvas& canvas, const FontSet& fonts, UiActions& actions) {
  auto* simulation = engine.findObjectOfType<ads::AdSimulation>();
  if (!simulation) return;
  for (const ads::detail::AdSlot* banner : simulation->visibleBanners())
    drawBanner(*banner, canvas, fonts);
  // Several ads may be open at once; the last in the list gets the card and the others stay
  // undrawn. With banners alone the function returns before touching the queue.
  std::vector<const ads::detail::AdSlot*> open = simulation->openFullScreenAds();
  if (open.empty()) return;
  // Must come before drawFullScreenAd, which appends to the same queue: clearing afterwards would
  // throw away the press on the ad's own button.
  actions.clear();  // the game's controls under a full-screen ad take no click
  drawFullScreenAd(*simulation, *open.back(), canvas, fonts, actions);
}

}  // namespace hs::desktop
