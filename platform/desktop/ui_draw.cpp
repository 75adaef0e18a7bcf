#include "platform/desktop/ui_draw.h"

#include <imgui.h>

#include <cstdint>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/engine/ui.h"

namespace hs::desktop {

namespace {

constexpr Color kDefaultButton{0.85f, 0.85f, 0.85f, 1};

ImU32 packed(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec4 vec(Color c) {
  return ImVec4(c.r, c.g, c.b, c.a);
}
Color shaded(Color c, float factor) {
  return {clamp01(c.r * factor), clamp01(c.g * factor), clamp01(c.b * factor), c.a};
}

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

class UiWalk {
 public:
  UiWalk(const Canvas& canvas, ImFont* font, TextureCache& textures, UiActions& actions)
      : canvas_(canvas),
        font_(font),
        textures_(textures),
        actions_(actions),
        list_(ImGui::GetWindowDrawList()) {}

  void visit(const GameObject& object, const CanvasRect& parent) {
    if (!object.activeInHierarchy()) return;
    CanvasRect rect = parent;
    if (const UiRect* placement = object.getComponent<UiRect>())
      rect = placeRect(parent, placement->anchorMin, placement->anchorMax, placement->pivot,
                       placement->position, placement->size);
    PixelRect pixels = toPixels(rect, canvas_);
    ImGui::PushID(&object);
    if (!drawWidget(object, pixels)) drawGraphics(object, pixels);
    ImGui::PopID();
    if (widgetDrawsChildren(object))
      for (const auto& child : object.children())
        visit(*child, rect);
  }

 private:
  float pixelsOf(float referencePixels) const { return referencePixels * canvas_.scale; }

  // Sliders, scroll bars, dropdowns and toggles are drawn whole by ImGui;
  // a button's other children (icons, prices) are drawn as usual.
  static bool widgetDrawsChildren(const GameObject& object) {
    return !enabledComponent<Slider>(object) && !enabledComponent<Scrollbar>(object) &&
           !enabledComponent<Dropdown>(object) && !enabledComponent<Toggle>(object);
  }

  bool drawWidget(const GameObject& object, const PixelRect& at) {
    if (auto* button = enabledComponent<Button>(object)) return drawButton(*button, at), true;
    if (auto* slider = enabledComponent<Slider>(object)) return drawSlider(*slider, at), true;
    if (auto* bar = enabledComponent<Scrollbar>(object)) return drawScrollbar(*bar, at), true;
    if (auto* dropdown = enabledComponent<Dropdown>(object))
      return drawDropdown(*dropdown, at), true;
    if (auto* toggle = enabledComponent<Toggle>(object)) return drawToggle(*toggle, at), true;
    return false;
  }

  void drawGraphics(const GameObject& object, const PixelRect& at) {
    const Outline* outline = enabledComponent<Outline>(object);
    if (const Image* image = enabledComponent<Image>(object)) drawImage(*image, outline, at);
    if (const Text* text = enabledComponent<Text>(object); text && !isButtonLabel(object))
      drawText(*text, outline, at);
  }

  // A text that a button above it already shows as its label.
  static bool isButtonLabel(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent())
      if (enabledComponent<Button>(*up)) return labelOf(*up) == object.getComponent<Text>();
    return false;
  }

  // The picture (or a flat rect without one) cut at fillAmount from the left.
  void drawImage(const Image& image, const Outline* outline, const PixelRect& at) {
    float fill = clamp01(image.fillAmount());
    PixelRect filled = filledPart(at, fill);
    ImVec2 min{filled.x, filled.y}, max{filled.x + filled.width, filled.y + filled.height};
    if (unsigned picture = image.sprite ? textures_.handle(*image.sprite) : 0)
      list_->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(picture)), min, max,
                      {0, 0}, {fill, 1}, packed(image.color));
    else
      list_->AddRectFilled(min, max, packed(image.color));
    if (outline)
      list_->AddRect({at.x, at.y}, {at.x + at.width, at.y + at.height}, packed(outline->color), 0,
                     0, pixelsOf(std::max(std::abs(outline->distance.x), 1.0f)));
  }

  // Texts are centred in their rect and wrap at its width.
  void drawText(const Text& text, const Outline* outline, const PixelRect& at) {
    if (text.text.empty()) return;
    float size = pixelsOf(static_cast<float>(text.fontSize));
    ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, at.width, text.text.c_str());
    ImVec2 origin{at.x + (at.width - extent.x) * 0.5f, at.y + (at.height - extent.y) * 0.5f};
    if (outline) {
      ImVec2 shadow{origin.x + pixelsOf(outline->distance.x),
                    origin.y - pixelsOf(outline->distance.y)};
      list_->AddText(font_, size, shadow, packed(outline->color), text.text.c_str(), nullptr,
                     at.width);
    }
    list_->AddText(font_, size, origin, packed(text.color), text.text.c_str(), nullptr, at.width);
  }

  // Scales ImGui's font to `referenceSize` and pads the widget frame to fill `height`.
  void fitFrame(float referenceSize, float height) {
    float size = pixelsOf(referenceSize);
    ImGui::SetWindowFontScale(size / (font_->FontSize * ImGui::GetIO().FontGlobalScale));
    float padding = std::max((height - size) * 0.5f, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(pixelsOf(4), padding));
  }
  void endFrameFit() {
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
  }

  template <class Widget, class Apply>
  void queue(const Widget& widget, Apply apply) {
    actions_.push_back([ref = Ref<Widget>(const_cast<Widget*>(&widget)), apply] {
      if (Widget* live = ref.get()) apply(*live);
    });
  }

  void drawButton(const Button& button, const PixelRect& at) {
    const GameObject& object = button.gameObject();
    const Image* image = enabledComponent<Image>(object);
    const Text* label = labelOf(object);
    Color base = image ? image->color : kDefaultButton;
    ImGui::PushStyleColor(ImGuiCol_Button, vec(base));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, vec(shaded(base, 1.15f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, vec(shaded(base, 0.8f)));
    ImGui::PushStyleColor(ImGuiCol_Text, vec(label ? label->color : Color::black()));
    fitFrame(label ? static_cast<float>(label->fontSize) : kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::BeginDisabled(!button.pressable());
    std::string id = (label ? label->text : std::string()) + "##button";
    if (ImGui::Button(id.c_str(), {at.width, at.height}))
      queue(button, [](Button& live) { live.press(); });
    ImGui::EndDisabled();
    endFrameFit();
    ImGui::PopStyleColor(4);
  }

  void drawSlider(const Slider& slider, const PixelRect& at) {
    fitFrame(kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::SetNextItemWidth(at.width);
    ImGui::BeginDisabled(!slider.interactable);
    float value = slider.value();
    if (ImGui::SliderFloat("##slider", &value, slider.minValue, slider.maxValue, ""))
      queue(slider, [value](Slider& live) { live.setValue(value); });
    ImGui::EndDisabled();
    endFrameFit();
  }

  // Tall scroll bars run bottom (0) to top (1), wide ones left (0) to right (1).
  void drawScrollbar(const Scrollbar& bar, const PixelRect& at) {
    fitFrame(kWidgetFontSize, std::min(at.height, at.width));
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::BeginDisabled(!bar.interactable);
    float value = bar.value();
    bool changed = false;
    if (at.height > at.width) {
      changed = ImGui::VSliderFloat("##scrollbar", {at.width, at.height}, &value, 0, 1, "");
    } else {
      ImGui::SetNextItemWidth(at.width);
      changed = ImGui::SliderFloat("##scrollbar", &value, 0, 1, "");
    }
    if (changed) queue(bar, [value](Scrollbar& live) { live.setValue(value); });
    ImGui::EndDisabled();
    endFrameFit();
  }

  void drawDropdown(const Dropdown& dropdown, const PixelRect& at) {
    const Text* label = labelOf(dropdown.gameObject());
    fitFrame(label ? static_cast<float>(label->fontSize) : kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::SetNextItemWidth(at.width);
    ImGui::BeginDisabled(!dropdown.interactable);
    if (ImGui::BeginCombo("##dropdown", dropdown.selectedText().c_str())) {
      for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
        ImGui::PushID(i);
        if (ImGui::Selectable(dropdown.options[i].c_str(), i == dropdown.value()))
          queue(dropdown, [i](Dropdown& live) { live.setValue(i); });
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
    ImGui::EndDisabled();
    endFrameFit();
  }

  void drawToggle(const Toggle& toggle, const PixelRect& at) {
    const Text* label = labelOf(toggle.gameObject());
    fitFrame(label ? static_cast<float>(label->fontSize) : kWidgetFontSize, at.height);
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::BeginDisabled(!toggle.interactable);
    if (label) ImGui::PushStyleColor(ImGuiCol_Text, vec(label->color));
    bool on = toggle.isOn();
    std::string id = (label ? label->text : std::string()) + "##toggle";
    if (ImGui::Checkbox(id.c_str(), &on)) queue(toggle, [on](Toggle& live) { live.setIsOn(on); });
    if (label) ImGui::PopStyleColor();
    ImGui::EndDisabled();
    endFrameFit();
  }

  const Canvas& canvas_;
  ImFont* font_;
  TextureCache& textures_;
  UiActions& actions_;
  ImDrawList* list_;
};

}  // namespace

void drawUi(Engine& engine, const Canvas& canvas, ImFont* font, TextureCache& textures,
            UiActions& actions) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(
      {canvas.rect.width() * canvas.scale, canvas.rect.height() * canvas.scale});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  constexpr ImGuiWindowFlags kFlags =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
      ImGuiWindowFlags_NoFocusOnAppearing;
  ImGui::Begin("##game-ui", nullptr, kFlags);
  UiWalk walk(canvas, font, textures, actions);
  for (const auto& object : engine.scenes().persistentObjects())
    walk.visit(*object, canvas.rect);
  for (const auto& object : engine.scenes().activeScene().roots())
    walk.visit(*object, canvas.rect);
  ImGui::End();
  ImGui::PopStyleVar(2);
}

}  // namespace hs::desktop
