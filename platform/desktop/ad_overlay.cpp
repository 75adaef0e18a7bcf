/*
 * Draws the simulated ads of one ImGui frame and turns button presses into queued actions. drawAds
 * asks the AdSimulation for its slots on each call, so no ad state is kept here between frames.
 * Banners are painted straight onto a draw list, while the last open full-screen ad gets a window
 * with buttons. A press queues a UiAction whose closure ends the ad later, when it is run.
 */
#include "platform/desktop/ad_overlay.h"

#include <imgui.h>

#include <string>

#include "platform/ads/simulation.h"

namespace hs::desktop {

namespace {

constexpr float kButtonWidth = 260, kButtonHeight = 56;
constexpr float kTitleSize = 42, kDetailSize = 21;  // reference pixels

std::string describe(const ads::detail::AdSlot& slot) {
  return std::string(ads::networkName(slot.network)) + " " +
         std::string(ads::formatName(slot.format)) + (slot.id.empty() ? "" : ": " + slot.id);
}

// The verb of the command text, as in "ads skip admob.rewarded". The empty string is only reached
// by values outside the enum.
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

// Network and format are copied into the action because it runs after this frame, when the slot
// may no longer exist. The action therefore ends the most recently opened ad of that network and
// format.
void queueEnding(UiActions& actions, ads::AdSimulation& simulation, const ads::detail::AdSlot& slot,
                 ads::AdEnding ending) {
  std::string command = std::string("ads ") + endingCommand(ending) + " " +
                        std::string(ads::networkName(slot.network)) + "." +
                        std::string(ads::formatName(slot.format));
  actions.push_back(UiAction{command, [ref = Ref<ads::AdSimulation>(simulation),
                                       target = ads::AdTarget{slot.network, slot.format}, ending] {
                               if (ads::AdSimulation* live = ref.get())
                                 live->endOpenAd(target, ending);
                             }});
}

bool centredButton(const char* label, float scale) {
  float width = kButtonWidth * scale;
  ImGui::SetCursorPosX((ImGui::GetWindowWidth() - width) * 0.5f);
  return ImGui::Button(label, {width, kButtonHeight * scale});
}

void centredText(const std::string& text) {
  ImGui::SetCursorPosX((ImGui::GetWindowWidth() - ImGui::CalcTextSize(text.c_str()).x) * 0.5f);
  // Unformatted, so a percent sign in an ad's id is printed as it is.
  ImGui::TextUnformatted(text.c_str());
}

// Runs `draw` in the theme's font at `referenceSize`, from the atlas of that size.
template <class Draw>
void inFont(const FontSet& fonts, FontFace face, float referenceSize, float scale, Draw draw) {
  ImFont* font = fonts.pick(face, referenceSize);
  ImGui::PushFont(font);
  // Makes up the difference between the atlas size and the wanted one: 42 at scale 1.5 is 63,
  // which a font of size 60 reaches with 1.05. PopFont does not undo this scale, so each inFont
  // call sets its own.
  ImGui::SetWindowFontScale(referenceSize * scale / font->FontSize);
  draw();
  ImGui::PopFont();
}

void drawFullScreenAd(ads::AdSimulation& simulation, const ads::detail::AdSlot& slot,
                      const Canvas& canvas, const FontSet& fonts, UiActions& actions) {
  ImVec2 window{canvas.rect.width() * canvas.scale, canvas.rect.height() * canvas.scale};
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(window);
  ImGui::SetNextWindowBgAlpha(0.92f);
  // Taking the focus on every frame keeps the ad in front of the game's windows.
  ImGui::SetNextWindowFocus();
  ImGui::Begin(
      "##test-ad", nullptr,
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetCursorPosY(window.y * 0.3f);
  inFont(fonts, FontFace::Bold, kTitleSize, canvas.scale, [] { centredText("Test ad"); });
  inFont(fonts, FontFace::Regular, kDetailSize, canvas.scale, [&] {
    centredText(describe(slot));
    ImGui::Dummy({0, 40 * canvas.scale});
    // A rewarded video can be finished or skipped, so it has two buttons; other formats can only
    // be closed here.
    if (slot.format == ads::Format::Rewarded) {
      if (centredButton("Watch to the end", canvas.scale))
        queueEnding(actions, simulation, slot, ads::AdEnding::Finish);
      if (centredButton("Skip", canvas.scale))
        queueEnding(actions, simulation, slot, ads::AdEnding::Skip);
    } else if (centredButton("Close", canvas.scale)) {
      queueEnding(actions, simulation, slot, ads::AdEnding::Close);
    }
  });
  ImGui::End();
}

bool atBottom(const std::string& position) {
  return position.find("Bottom") != std::string::npos ||
         position.find("bottom") != std::string::npos;
}

void drawBanner(const ads::detail::AdSlot& slot, const Canvas& canvas) {
  ImVec2 window{canvas.rect.width() * canvas.scale, canvas.rect.height() * canvas.scale};
  float height = kBannerHeight * canvas.scale;
  float top = atBottom(slot.position) ? window.y - height : 0;
  // The foreground list is painted over all ImGui windows, so a banner stays visible above an open
  // full-screen ad, and it takes no clicks.
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddRectFilled({0, top}, {window.x, top + height}, IM_COL32(40, 40, 48, 230));
  std::string text = "Test banner: " + describe(slot);
  float size = 18 * canvas.scale;
  ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  list->AddText(ImGui::GetFont(), size,
                {(window.x - extent.x) * 0.5f, top + (height - extent.y) * 0.5f},
                IM_COL32(240, 240, 240, 255), text.c_str());
}

}  // namespace

void drawAds(Engine& engine, const Canvas& canvas, const FontSet& fonts, UiActions& actions) {
  auto* simulation = engine.findObjectOfType<ads::AdSimulation>();
  if (!simulation) return;
  for (const ads::detail::AdSlot* banner : simulation->visibleBanners())
    drawBanner(*banner, canvas);
  std::vector<const ads::detail::AdSlot*> open = simulation->openFullScreenAds();
  if (open.empty()) return;
  actions.clear();  // the game's controls under a full-screen ad take no click
  // Comes after the clear, which would otherwise drop the ad's own button actions.
  drawFullScreenAd(*simulation, *open.back(), canvas, fonts, actions);
}

}  // namespace hs::desktop
