#include "platform/desktop/ui_draw.h"

#include <imgui.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/command_text.h"
#include "platform/desktop/theme.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui.h"

namespace hs::desktop {

namespace {

constexpr Color kDefaultButton{0.22f, 0.28f, 0.31f, 1};
// Share of a steering wheel's size round its centre where the pointer has no
// direction to turn it by.
constexpr float kWheelDeadCentre = 0.08f;
// Rotations smaller than this (degrees) draw the picture upright.
constexpr float kUprightTolerance = 0.01f;

ImU32 packed(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec4 vec(Color c) {
  return ImVec4(c.r, c.g, c.b, c.a);
}
Color shaded(Color c, float factor) {
  return {clamp01(c.r * factor), clamp01(c.g * factor), clamp01(c.b * factor), c.a};
}
Color faded(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}
// The look of a button that cannot be pressed: mostly grey and darker, as opaque as before.
Color greyed(Color c) {
  float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  auto channel = [grey](float value) {
    return (grey + (value - grey) * theme::kDisabledSaturation) * theme::kDisabledShade;
  };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}
ImVec2 minOf(const PixelRect& r) {
  return {r.x, r.y};
}
ImVec2 maxOf(const PixelRect& r) {
  return {r.x + r.width, r.y + r.height};
}
ImTextureID textureId(unsigned handle) {
  return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(handle));
}

// Treats a disabled component as missing, so callers need only one null check.
template <class T>
const T* enabledComponent(const GameObject& object) {
  const T* component = object.getComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

// The label of a widget: its own text, else the first text below it.
const Text* labelOf(const GameObject& object) {
  if (const Text* own = enabledComponent<Text>(object)) return own;
  for (const Text* text : object.getComponentsInChildren<Text>())
    if (text->enabled()) return text;
  return nullptr;
}

// A text that a button above it shows as its label.
bool isButtonLabel(const GameObject& object) {
  // The search starts at the object itself and stops at the nearest enabled button. Only the text
  // which labelOf() picks for that button counts, so a second text under it, such as a price, does
  // not.
  for (const GameObject* up = &object; up; up = up->parent())
    if (enabledComponent<Button>(*up)) return labelOf(*up) == object.getComponent<Text>();
  return false;
}

// An object scaled to nothing, or under a parent that is, is neither drawn nor clickable.
bool scaledAway(const GameObject& object) {
  Vec3 scale = object.transform().lossyScale();
  return std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f;
}

// An object's local scale grows or shrinks its own rect about the centre (HUD
// pops); its children keep their places.
PixelRect scaledAboutCentre(PixelRect rect, Vec3 scale) {
  // A 100×40 rect at (10, 20) scaled by 1.5 becomes 150×60 at (-15, 10), with the same centre (60,
  // 40).
  float width = rect.width * scale.x, height = rect.height * scale.y;
  return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width,
          height};
}

// One line of a wrapped text and its width in pixels.
struct TextLine {
  std::string_view text;
  float width = 0;
};

// Splits `text` into lines that fit `wrapWidth` (at spaces, and at line breaks).
std::vector<TextLine> wrapLines(const ImFont& font, float size, float wrapWidth,
                                std::string_view text) {
  // The lines are views into the caller's characters, so that text must stay alive and unchanged
  // while they are used.
  std::vector<TextLine> lines;
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  while (cursor < end) {
    const char* lineEnd = font.CalcWordWrapPositionA(size / font.FontSize, cursor, end, wrapWidth);
    // Takes at least one byte each turn, so the loop still ends when wrapWidth is too narrow for
    // anything to fit.
    if (lineEnd == cursor) ++lineEnd;
    const char* visibleEnd = lineEnd;
    // Trailing blanks are cut before measuring; otherwise they would widen the line and push its
    // visible part left of the centre.
    while (visibleEnd > cursor && (visibleEnd[-1] == ' ' || visibleEnd[-1] == '\n'))
      --visibleEnd;
    std::string_view line(cursor, static_cast<std::size_t>(visibleEnd - cursor));
    float width = font.CalcTextSizeA(size, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
    lines.push_back({line, width});
    cursor = lineEnd;
    // Spaces at the break are skipped so that the next line does not begin with a gap.
    while (cursor < end && *cursor == ' ')
      ++cursor;
    if (cursor < end && *cursor == '\n') ++cursor;
  }
  return lines;
}

class UiWalk {
 public:
  UiWalk(const Canvas& canvas, const FontSet& fonts, TextureCache& textures, UiActions& actions)
      : canvas_(canvas),
        fonts_(fonts),
        textures_(textures),
        actions_(actions),
        list_(ImGui::GetWindowDrawList()) {}

  // Draws an object and then its subtree. The children are placed in the unscaled `rect`, so the
  // object's own local scale changes `pixels` but not their layout. An inactive or scaled-away
  // object ends the walk for everything below it.
  void visit(const GameObject& object, const CanvasRect& parent) {
    if (!object.activeInHierarchy() || scaledAway(object)) return;
    CanvasRect rect = parent;
    // An object without a UiRect takes over its parent's whole rect.
    if (const UiRect* placement = object.getComponent<UiRect>())
      rect = placeRect(parent, placement->anchorMin, placement->anchorMax, placement->pivot,
                       placement->position, placement->size);
    PixelRect pixels = scaledAboutCentre(toPixels(rect, canvas_), object.transform().localScale());
    pixels.y += sink_;
    // Widgets share fixed names such as "##button", so the object's address is what keeps their
    // ImGui IDs apart.
    ImGui::PushID(&object);
    float sunk = 0;
    if (!drawWidget(object, pixels, sunk)) drawGraphics(object, pixels);
    ImGui::PopID();
    if (!widgetDrawsChildren(object)) return;
    // Only the children get this shift through sink_, since drawButton() has already moved the
    // button's own body. It is taken back afterwards so that siblings stay in place. At scale 1.5
    // a held button adds 2 × 1.5 = 3 pixels.
    sink_ += sunk;
    for (const auto& child : object.children())
      visit(*child, rect);
    sink_ -= sunk;
  }

 private:
  float pixelsOf(float referencePixels) const { return referencePixels * canvas_.scale; }

  // At scale 1 a 200×60 button gets min(14, 30) = 14 pixels, and a 60×20 chip gets min(14, 10) =
  // 10, half its height.
  float roundingOf(const PixelRect& at) const {
    return std::min(pixelsOf(theme::kCornerRadius),
                    theme::kMaxRoundness * std::min(at.width, at.height));
  }

  // A rect that covers the whole window is a backdrop: square, no shadow.
  bool coversWindow(const PixelRect& at) const {
    // One pixel of slack keeps a backdrop recognised when its computed size falls slightly short
    // of the window's.
    return at.width >= pixelsOf(canvas_.rect.width()) - 1 &&
           at.height >= pixelsOf(canvas_.rect.height()) - 1;
  }

  // Sliders, scroll bars, dropdowns and toggles are drawn whole by ImGui;
  // a button's other children (icons, prices) are drawn as usual.
  static bool widgetDrawsChildren(const GameObject& object) {
    // Dropdowns and toggles fetch their label through labelOf() instead, so visiting their
    // children as well would draw that text twice.
    return !enabledComponent<Slider>(object) && !enabledComponent<Scrollbar>(object) &&
           !enabledComponent<Dropdown>(object) && !enabledComponent<Toggle>(object);
  }

  bool drawWidget(const GameObject& object, const PixelRect& at, float& sunk) {
    if (auto* button = enabledComponent<Button>(object)) return drawButton(*button, at, sunk), true;
    if (auto* button = enabledComponent<HoldButton>(object))
      return drawHoldButton(*button, at, sunk), true;
    if (auto* wheel = enabledComponent<SteeringWheel>(object))
      return drawSteeringWheel(*wheel, at), true;
    if (auto* slider = enabledComponent<Slider>(object)) return drawSlider(*slider, at), true;
    if (auto* bar = enabledComponent<Scrollbar>(object)) return drawScrollbar(*bar, at), true;
    if (auto* dropdown = enabledComponent<Dropdown>(object))
      return drawDropdown(*dropdown, at), true;
    if (auto* toggle = enabledComponent<Toggle>(object)) return drawToggle(*toggle, at), true;
    return false;
  }

  // The image goes first so that the text lies on top of it. One Outline serves both: as a border
  // for a panel and as a drop shadow for a text.
  void drawGraphics(const GameObject& object, const PixelRect& at) {
    const Outline* outline = enabledComponent<Outline>(object);
    if (const Image* image = enabledComponent<Image>(object)) drawImage(*image, outline, at);
    if (const Text* text = enabledComponent<Text>(object))
      drawText(*text, outline, padded(object, at));
  }

  // A text on its own panel keeps clear of the panel's edges.
  PixelRect padded(const GameObject& object, PixelRect at) const {
    if (!enabledComponent<Image>(object)) return at;
    // The quarter limit leaves at least half the width for the text. At scale 1 a 200 pixel panel
    // is inset by 12 on each side, a 32 pixel one by only 8, which leaves 16.
    float inset = std::min(pixelsOf(theme::kTextPadding), at.width * 0.25f);
    return {at.x + inset, at.y, at.width - 2 * inset, at.height};
  }

  // Call this before drawing the body, which then covers all but the part that sticks out below.
  void drawShadow(const PixelRect& at, float rounding) {
    float offset = pixelsOf(theme::kShadowOffset);
    list_->AddRectFilled({at.x, at.y + offset}, {at.x + at.width, at.y + at.height + offset},
                         packed(theme::kShadow), rounding);
  }

  void drawPicture(unsigned picture, const GameObject& object, const PixelRect& at, float fill,
                   Color tint) {
    float turn = object.transform().localEulerAngles().z;
    if (std::abs(turn) < kUprightTolerance) {
      PixelRect filled = filledPart(at, fill);
      // The right texture edge moves with the rect, so the picture is cropped, not squeezed: a
      // fill of 0.25 on a 200 pixel picture shows its left quarter 50 pixels wide.
      list_->AddImage(textureId(picture), minOf(filled), maxOf(filled), {0, 0}, {fill, 1},
                      packed(tint));
      return;
    }
    // Counter-clockwise on screen is clockwise in window pixels (y down).
    float radians = -turn * kDegToRad;
    float c = std::cos(radians), s = std::sin(radians);
    ImVec2 centre{at.x + at.width * 0.5f, at.y + at.height * 0.5f};
    // Turns an offset from the centre. For a turn of 90 degrees c is 0 and s is -1, so the top
    // left corner (-hw, -hh) lands at (-hh, hw), the bottom left, which is counter-clockwise on
    // screen.
    auto corner = [&](float dx, float dy) {
      return ImVec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    };
    float hw = at.width * 0.5f, hh = at.height * 0.5f;
    list_->AddImageQuad(textureId(picture), corner(-hw, -hh), corner(hw, -hh), corner(hw, hh),
                        corner(-hw, hh), {0, 0}, {1, 0}, {1, 1}, {0, 1}, packed(tint));
  }

  // The picture cut at fillAmount from the left, or a rounded panel without one
  // (a panel with children casts a shadow; a backdrop stays square).
  void drawImage(const Image& image, const Outline* outline, const PixelRect& at) {
    float fill = clamp01(image.fillAmount());
    // An unreadable picture also yields 0 and falls through to the flat panel.
    if (unsigned picture = image.sprite ? textures_.handle(*image.sprite) : 0) {
      drawPicture(picture, image.gameObject(), at, fill, image.color);
    } else if (coversWindow(at)) {
      list_->AddRectFilled(minOf(at), maxOf(at), packed(image.color));
    } else {
      float rounding = roundingOf(at);
      // A nearly clear panel casts no shadow, because the dark shape would show through it.
      if (!image.gameObject().children().empty() && image.color.a > 0.3f) drawShadow(at, rounding);
      PixelRect filled = filledPart(at, fill);
      // The whole rounded panel is drawn and then clipped at the fill, so a partly filled bar
      // keeps its left corners and ends in a straight cut. Narrowing the rect instead would round
      // the cut end too.
      list_->PushClipRect(minOf(filled), maxOf(filled), true);
      list_->AddRectFilled(minOf(at), maxOf(at), packed(image.color), rounding);
      list_->PopClipRect();
    }
    // The border's thickness comes from the horizontal distance whatever its sign, and is at least
    // one reference pixel: -3 gives 3, 0 gives 1.
    if (outline)
      list_->AddRect(minOf(at), maxOf(at), packed(outline->color), roundingOf(at), 0,
                     pixelsOf(std::max(std::abs(outline->distance.x), 1.0f)));
  }

  // The face of a text and the atlas for its drawn size (`referenceSize`).
  ImFont* fontFor(const Text& text, float referenceSize) const {
    // The face depends on the authored size, not the scaled one, so a text does not change face
    // while its scale is animated. A size 24 text scaled by 1.5 asks for size 36 but stays regular
    // unless it labels a button.
    bool bold = text.fontSize >= theme::kBoldFromSize || isButtonLabel(text.gameObject());
    return fonts_.pick(bold ? FontFace::Bold : FontFace::Regular, referenceSize);
  }

  // Texts are centred line by line in their rect and wrap at its width; an
  // outline draws as a drop shadow behind them.
  void drawText(const Text& text, const Outline* outline, const PixelRect& at) {
    if (text.text.empty()) return;
    float reference = static_cast<float>(text.fontSize) * text.transform().localScale().y;
    // Written as a negation so that a NaN scale is rejected along with zero and negative ones.
    if (!(reference > 0)) return;
    ImFont* font = fontFor(text, reference);
    float size = pixelsOf(reference);
    std::vector<TextLine> lines = wrapLines(*font, size, at.width, text.text);
    float lineHeight = size * 1.15f;
    // Two lines of size 20 take 2 × 23 = 46 pixels, so in a 60 pixel rect they start 7 below its
    // top. A text that is too tall starts above the rect and sticks out equally at both ends.
    float y = at.y + (at.height - lineHeight * static_cast<float>(lines.size())) * 0.5f;
    for (const TextLine& line : lines) {
      // Whole pixels keep the glyphs sharp. `y` itself stays unrounded, so rounding errors do not
      // add up from line to line.
      ImVec2 origin{std::round(at.x + (at.width - line.width) * 0.5f), std::round(y)};
      const char* begin = line.text.data();
      const char* end = begin + line.text.size();
      // The shadow is added before the text so that it lies behind. The distance has y pointing up
      // and the window has it pointing down, hence the minus: (2, -2) at scale 1 shifts it 2 right
      // and 2 down.
      if (outline)
        list_->AddText(
            font, size,
            {origin.x + pixelsOf(outline->distance.x), origin.y - pixelsOf(outline->distance.y)},
            packed(outline->color), begin, end);
      list_->AddText(font, size, origin, packed(text.color), begin, end);
      y += lineHeight;
    }
  }

  // `command` names the scenario command (with its value) that does the same.
  template <class Widget, class Apply>
  void queue(const Widget& widget, const std::string& command, const std::string& value,
             Apply apply) {
    // Records the change instead of making it, so the tree is not altered while visit() is
    // iterating over it. The widget may be gone by the time the action runs, so the callback goes
    // through a Ref and does nothing when that is empty. With an empty value the command is just
    // the name and the path, without a trailing space.
    std::string path = commandPath(widget.gameObject());
    actions_.push_back(UiAction{command + " " + path + (value.empty() ? "" : " " + value),
                                [ref = Ref<Widget>(const_cast<Widget*>(&widget)), apply] {
                                  if (Widget* live = ref.get()) apply(*live);
                                }});
  }

  // A button, pressed by a click on it.
  void drawButton(const Button& button, const PixelRect& at, float& sunk) {
    bool clicked = pointerArea(at, button.pressable());
    if (clicked) queue(button, "press", "", [](Button& live) { live.press(); });
    drawRaised(button.gameObject(), at, ImGui::IsItemActive(), button.pressable(), sunk);
  }

  // A hold button looks like a button; it is held from the pointer's press to
  // its release (and drawn held while a script holds it).
  void drawHoldButton(const HoldButton& button, const PixelRect& at, float& sunk) {
    pointerArea(at, button.pressable());
    if (ImGui::IsItemActivated()) queue(button, "hold", "", [](HoldButton& live) { live.hold(); });
    if (ImGui::IsItemDeactivated())
      queue(button, "release", "", [](HoldButton& live) { live.release(); });
    bool held = ImGui::IsItemActive() || button.held();
    drawRaised(button.gameObject(), at, held, button.pressable(), sunk);
  }

  // A steering wheel: its picture, turned with it, brighter while
  // held. A press on it grabs it where the pointer is; moving the pointer
  // turns it round its centre until the press ends.
  void drawSteeringWheel(const SteeringWheel& wheel, const PixelRect& at) {
    pointerArea(at, wheel.pressable());
    ImVec2 pointer = ImGui::GetIO().MousePos;
    std::optional<float> angle =
        pointerAngle(pointer.x - (at.x + at.width * 0.5f), pointer.y - (at.y + at.height * 0.5f),
                     std::min(at.width, at.height) * kWheelDeadCentre);
    bool active = ImGui::IsItemActive();
    ImVec2 moved = ImGui::GetIO().MouseDelta;
    if (active && angle && !wheel.held())
      queue(wheel, "grab", Value(*angle).toText(),
            [a = *angle](SteeringWheel& live) { live.grab(a); });
    else if (active && angle && (moved.x != 0 || moved.y != 0))
      queue(wheel, "drag", Value(*angle).toText(),
            [a = *angle](SteeringWheel& live) { live.drag(a); });
    if (ImGui::IsItemDeactivated())
      queue(wheel, "release", "", [](SteeringWheel& live) { live.release(); });
    const Image* image = enabledComponent<Image>(wheel.gameObject());
    unsigned picture = image && image->sprite ? textures_.handle(*image->sprite) : 0;
    if (!picture) return;
    float shade = wheel.held() ? theme::kHoverShade : 1;
    Color tint = shaded(image->color, shade);
    drawPicture(picture, wheel.gameObject(), at, 1, wheel.pressable() ? tint : greyed(tint));
  }

  // The pointer's area of a button at `at`; true when it was clicked. The item
  // it submits is the one ImGui::IsItem… then asks about.
  bool pointerArea(const PixelRect& at, bool pressable) {
    ImGui::SetCursorScreenPos(minOf(at));
    ImGui::BeginDisabled(!pressable);
    bool clicked =
        ImGui::InvisibleButton("##button", {std::max(at.width, 1.0f), std::max(at.height, 1.0f)});
    ImGui::EndDisabled();
    return clicked;
  }

  // A raised rounded button: shadow, body in the button image's colour (or its
  // picture), a light rim on top; brighter when hovered, darker and sunk while
  // held (its children sink with it), greyed when it cannot be pressed; ringed in
  // its outline's colour while it has an enabled outline.
  void drawRaised(const GameObject& object, const PixelRect& at, bool held, bool pressable,
                  float& sunk) {
    const Image* image = enabledComponent<Image>(object);
    bool hovered = ImGui::IsItemHovered();
    float shade = held ? theme::kPressShade : hovered ? theme::kHoverShade : 1;
    auto look = [pressable, shade](Color c) { return pressable ? shaded(c, shade) : greyed(c); };
    sunk = held ? pixelsOf(theme::kPressDepth) : 0;
    PixelRect body = at;
    body.y += sunk;
    unsigned picture = image && image->sprite ? textures_.handle(*image->sprite) : 0;
    if (picture) {
      drawPicture(picture, object, body, clamp01(image->fillAmount()), look(image->color));
    } else {
      Color base = image ? image->color : kDefaultButton;
      float rounding = roundingOf(at);
      if (!held && base.a > 0.3f) drawShadow(at, rounding);
      list_->AddRectFilled(minOf(body), maxOf(body), packed(look(base)), rounding);
      list_->AddRectFilled(
          {body.x + 1, body.y + 1}, {body.x + body.width - 1, body.y + body.height * 0.5f},
          packed(faded(theme::kHighlight, base.a)), rounding, ImDrawFlags_RoundCornersTop);
    }
    if (const Text* own = enabledComponent<Text>(object))
      drawText(*own, enabledComponent<Outline>(object), body);
    if (const Outline* ring = enabledComponent<Outline>(object)) drawRing(*ring, body);
  }

  void drawRing(const Outline& ring, const PixelRect& body) {
    float width = pixelsOf(std::max(std::abs(ring.distance.x), theme::kButtonRingWidth));
    float gap = width * 0.5f;
    PixelRect around{body.x - gap, body.y - gap, body.width + 2 * gap, body.height + 2 * gap};
    list_->AddRect(minOf(around), maxOf(around), packed(ring.color), roundingOf(around), 0, width);
  }

  // Scales ImGui's font to `referenceSize` and pads the widget frame to fill `height`.
  void beginWidget(float referenceSize, float height) {
    // Each call needs a matching endWidget(), which pops the font and the four style variables
    // pushed here.
    ImFont* font = fonts_.pick(FontFace::Regular, referenceSize);
    float size = pixelsOf(referenceSize);
    ImGui::PushFont(font);
    // The picked font may be baked at another size, so the window scale makes up the difference:
    // 30 pixels wanted from a 40 pixel font gives 0.75.
    ImGui::SetWindowFontScale(size / font->FontSize);
    // ImGui makes a frame as high as its font plus twice the padding: for a height of 40 and a
    // size of 20 the padding is 10. A font taller than the widget gets none.
    float padding = std::max((height - size) * 0.5f, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(pixelsOf(8), padding));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding,
                        std::min(pixelsOf(theme::kCornerRadius), height * theme::kMaxRoundness));
    ImGui::PushStyleVar(ImGuiStyleVar_GrabRounding, height * theme::kMaxRoundness);
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(height * 0.8f, 8.0f));
  }
  void endWidget() {
    ImGui::PopStyleVar(4);
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
  }

  void drawSlider(const Slider& slider, const PixelRect& at) {
    beginWidget(kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos(minOf(at));
    ImGui::SetNextItemWidth(at.width);
    ImGui::BeginDisabled(!slider.interactable);
    // ImGui edits this copy, and the slider itself changes only when the queued action runs.
    // During a drag an action is queued in each frame that moves the value. The empty format hides
    // the number.
    float value = slider.value();
    if (ImGui::SliderFloat("##slider", &value, slider.minValue, slider.maxValue, ""))
      queue(slider, "set slider", Value(value).toText(),
            [value](Slider& live) { live.setValue(value); });
    ImGui::EndDisabled();
    endWidget();
  }

  // Tall scroll bars run bottom (0) to top (1), wide ones left (0) to right (1).
  void drawScrollbar(const Scrollbar& bar, const PixelRect& at) {
    // The thinner side counts as the height, so rounding and grab size suit the bar's thickness in
    // both directions.
    beginWidget(kWidgetFontSize, std::min(at.height, at.width));
    ImGui::SetCursorScreenPos(minOf(at));
    ImGui::BeginDisabled(!bar.interactable);
    float value = bar.value();
    bool changed = false;
    if (at.height > at.width) {
      changed = ImGui::VSliderFloat("##scrollbar", {at.width, at.height}, &value, 0, 1, "");
    } else {
      ImGui::SetNextItemWidth(at.width);
      changed = ImGui::SliderFloat("##scrollbar", &value, 0, 1, "");
    }
    if (changed)
      queue(bar, "set scrollbar", Value(value).toText(),
            [value](Scrollbar& live) { live.setValue(value); });
    ImGui::EndDisabled();
    endWidget();
  }

  void drawDropdown(const Dropdown& dropdown, const PixelRect& at) {
    const Text* label = labelOf(dropdown.gameObject());
    beginWidget(label ? static_cast<float>(label->fontSize) : kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos(minOf(at));
    ImGui::SetNextItemWidth(at.width);
    ImGui::BeginDisabled(!dropdown.interactable);
    // BeginCombo() is true only while the list is open, and EndCombo() may be called only then.
    if (ImGui::BeginCombo("##dropdown", dropdown.selectedText().c_str())) {
      for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
        // The index keeps options with equal texts apart.
        ImGui::PushID(i);
        if (ImGui::Selectable(dropdown.options[i].c_str(), i == dropdown.value()))
          queue(dropdown, "set dropdown", std::to_string(i),
                [i](Dropdown& live) { live.setValue(i); });
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
    ImGui::EndDisabled();
    endWidget();
  }

  void drawToggle(const Toggle& toggle, const PixelRect& at) {
    const Text* label = labelOf(toggle.gameObject());
    beginWidget(label ? static_cast<float>(label->fontSize) : kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos(minOf(at));
    ImGui::BeginDisabled(!toggle.interactable);
    // Pushed and popped under the same condition, so the colour stack stays balanced for a toggle
    // without a label.
    if (label) ImGui::PushStyleColor(ImGuiCol_Text, vec(label->color));
    bool on = toggle.isOn();
    // ImGui shows only what stands before "##", so a label "Music" gives "Music##toggle" and a
    // toggle without one shows just its box.
    std::string id = (label ? label->text : std::string()) + "##toggle";
    if (ImGui::Checkbox(id.c_str(), &on))
      queue(toggle, "set toggle", on ? "true" : "false", [on](Toggle& live) { live.setIsOn(on); });
    if (label) ImGui::PopStyleColor();
    ImGui::EndDisabled();
    endWidget();
  }

  const Canvas& canvas_;
  const FontSet& fonts_;
  TextureCache& textures_;
  UiActions& actions_;
  ImDrawList* list_;
  // How far the widgets being drawn have sunk under a held button, in pixels.
  float sink_ = 0;
};

// The theme's colours for the widgets ImGui draws itself.
void pushWidgetColours() {
  ImGui::PushStyleColor(ImGuiCol_FrameBg, vec(theme::kWidgetTrack));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, vec(theme::kWidgetTrackHover));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, vec(theme::kWidgetTrackHover));
  ImGui::PushStyleColor(ImGuiCol_SliderGrab, vec(theme::kWidgetAccent));
  ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, vec(theme::kWidgetAccentActive));
  ImGui::PushStyleColor(ImGuiCol_CheckMark, vec(theme::kWidgetAccent));
  ImGui::PushStyleColor(ImGuiCol_Button, vec(theme::kWidgetAccent));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, vec(theme::kWidgetAccentActive));
  ImGui::PushStyleColor(ImGuiCol_Text, vec(theme::kWidgetText));
  ImGui::PushStyleColor(ImGuiCol_PopupBg, vec(theme::kPopup));
  ImGui::PushStyleColor(ImGuiCol_Header, vec(theme::kPopupHover));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, vec(theme::kPopupHover));
}
// Must equal the number of pushes in pushWidgetColours(), since drawUi() pops this many.
constexpr int kWidgetColourCount = 12;

}  // namespace

// Call it between ImGui's NewFrame and Render, as it opens a window and submits items.
void drawUi(Engine& engine, const Canvas& canvas, const FontSet& fonts, TextureCache& textures,
            UiActions& actions) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(
      {canvas.rect.width() * canvas.scale, canvas.rect.height() * canvas.scale});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_PopupRounding, theme::kCornerRadius * canvas.scale * 0.5f);
  pushWidgetColours();
  // The window is invisible and cannot be moved, and clicking it does not raise it above other
  // ImGui windows.
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
      ImGuiWindowFlags_NoFocusOnAppearing;
  ImGui::Begin("##game-ui", nullptr, kFlags);
  UiWalk walk(canvas, fonts, textures, actions);
  // Persistent objects are drawn first, so the active scene's objects appear over them where they
  // overlap.
  for (const auto& object : engine.scenes().persistentObjects())
    walk.visit(*object, canvas.rect);
  for (const auto& object : engine.scenes().activeScene().roots())
    walk.visit(*object, canvas.rect);
  ImGui::End();
  ImGui::PopStyleColor(kWidgetColourCount);
  ImGui::PopStyleVar(3);
}

}  // namespace hs::desktop
