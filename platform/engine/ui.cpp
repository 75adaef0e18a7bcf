/*
 * Registers the UI components' fields and operations for reflection and implements their behavior:
 * contrast checks on text, presses, the turning wheel and the controls that hold a value. Button,
 * HoldButton and SteeringWheel share one press test. The wheel's drag, its return in update and
 * its reset on disable all go through turnTo, which keeps the angle within its limit and rotates
 * the object to match. Value setters store the new value first and fire onValueChanged only if the
 * readable value differs.
 */
#include "platform/engine/ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/contrast.h"
#include "platform/engine/runtime.h"

namespace hs {

namespace {

// A control takes presses while it is interactable, enabled and its object active.
bool pressableControl(const Component& control, bool interactable) {
  return interactable && control.enabled() && control.gameObject().activeInHierarchy();
}

}  // namespace

void UiRect::reflect(TypeBuilder<UiRect>& t) {
  t.field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("position", &UiRect::position)
      .field("size", &UiRect::size);
}

void Text::reflect(TypeBuilder<Text>& t) {
  t.field("text", &Text::text).field("fontSize", &Text::fontSize).field("color", &Text::color);
}

// Walks from the object up through its parents, collecting image colors until an opaque one or a
// sprite, then blends them farthest first over kWorldBackdrop. A half-transparent panel on an
// opaque one yields two layers, and the opaque one is blended first.
std::optional<Color> textBackground(const GameObject& object) {
  std::vector<Color> layers;  // nearest first
  for (const GameObject* at = &object; at; at = at->parent()) {
    const Image* image = at->getComponent<Image>();
    if (!image || !image->enabled() || image->color.a <= 0) continue;
    if (image->sprite) break;
    layers.push_back(image->color);
    if (image->color.a >= 1) break;
  }
  // With no plain color found, Text::checkData skips the contrast check.
  if (layers.empty()) return std::nullopt;
  Color below = kWorldBackdrop;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    below = composite(*layer, below);
  return below;
}

void Text::checkData(std::vector<std::string>& problems) const {
  if (text.empty()) return;
  std::optional<Color> background = textBackground(gameObject());
  if (!background) return;
  // Translucent text is blended with its background first, so the ratio is that of the color
  // actually seen.
  float ratio = contrastRatio(composite(color, *background), *background);
  if (ratio < kMinTextContrast)
    problems.push_back(
        fmt::format("text \"{}\" has a contrast of {:.2f}:1 against its background (needs {}:1)",
                    text, ratio, kMinTextContrast));
}

void Image::reflect(TypeBuilder<Image>& t) {
  t.field("color", &Image::color)
      .field("sprite", &Image::sprite)
      .field("fillAmount", &Image::fillAmount_);
}

void Button::reflect(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .op("press", &Button::press);
}

void Button::checkData(std::vector<std::string>& problems) const {
  if (onClick.bindings.empty()) problems.push_back("onClick is empty: the button does nothing");
}

bool Button::pressable() const {
  return pressableControl(*this, interactable);
}

bool Button::press() {
  if (!pressable()) return false;
  onClick.fire();
  return true;
}

void HoldButton::reflect(TypeBuilder<HoldButton>& t) {
  t.field("interactable", &HoldButton::interactable)
      .op("hold", &HoldButton::hold)
      .op("release", &HoldButton::release);
}

bool HoldButton::pressable() const {
  return pressableControl(*this, interactable);
}

// A refused hold also ends an earlier one, because holding_ is overwritten either way.
bool HoldButton::hold() {
  holding_ = pressable();
  return holding_;
}

void SteeringWheel::reflect(TypeBuilder<SteeringWheel>& t) {
  t.field("interactable", &SteeringWheel::interactable)
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("angle", &SteeringWheel::angle_)
      .op("grab", &SteeringWheel::grab)
      .op("drag", &SteeringWheel::drag)
      .op("release", &SteeringWheel::release);
}

bool SteeringWheel::pressable() const {
  return pressableControl(*this, interactable);
}

// Only records where the pointer is, so the wheel does not jump on being grabbed; drag turns it by
// differences from there.
bool SteeringWheel::grab(float pointerAngle) {
  holding_ = pressable() && std::isfinite(pointerAngle);
  pointerAngle_ = pointerAngle;
  return holding_;
}

void SteeringWheel::drag(float pointerAngle) {
  if (!held() || !std::isfinite(pointerAngle)) return;
  turnTo(angle_ + wrapAngle(pointerAngle - pointerAngle_));
  // Stored even if the limit stopped the wheel, so turning back responds at once: at a maxAngle of
  // 90, dragging 20 further and then 20 back leaves 70.
  pointerAngle_ = pointerAngle;
}

// Clamped again because maxAngle can be lowered after angle_ was set; 45 of 90 reads 0.5.
float SteeringWheel::value() const {
  return maxAngle > 0 ? clamp(angle_ / maxAngle, -1, 1) : 0;
}

// Uses unscaled time, so a released wheel still returns while the time scale is 0. At returnSpeed
// 200, a frame of 0.1 seconds brings 30 to 10.
void SteeringWheel::update() {
  if (!held() && angle_ != 0)
    turnTo(moveTowards(angle_, 0, returnSpeed * engine().time().unscaledDeltaTime()));
}

void SteeringWheel::onDisable() {
  release();
  turnTo(0);
}

void SteeringWheel::turnTo(float angle) {
  // std::clamp needs its lower bound not above the upper one, so a negative maxAngle counts as 0
  // and pins the wheel at center.
  float limit = std::max(maxAngle, 0.0f);
  angle_ = std::clamp(angle, -limit, limit);
  // Local z turns counter-clockwise on screen: a right turn is a negative z.
  transform().setLocalEulerAngles({0, 0, -angle_});
}

void Slider::reflect(TypeBuilder<Slider>& t) {
  t.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value_)
      .field("interactable", &Slider::interactable)
      .field("onValueChanged", &Slider::onValueChanged)
      .op("setValue", &Slider::setValue);
}

// Accepts limits in either order: with minValue 10 and maxValue 0, a stored 12 reads 10.
float Slider::value() const {
  return std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
  float before = this->value();
  value_ = value;
  // Replaces the raw value with its clamped reading; in a range of 0 to 1, setting 5 while at 1
  // fires nothing.
  value_ = this->value();
  if (value_ != before) onValueChanged.fire(value_);
}

void Scrollbar::reflect(TypeBuilder<Scrollbar>& t) {
  t.field("value", &Scrollbar::value_)
      .field("size", &Scrollbar::size)
      .field("interactable", &Scrollbar::interactable)
      .field("onValueChanged", &Scrollbar::onValueChanged)
      .op("setValue", &Scrollbar::setValue);
}

void Scrollbar::setValue(float value) {
  float before = this->value();
  value_ = clamp01(value);
  if (value_ != before) onValueChanged.fire(value_);
}

void Dropdown::reflect(TypeBuilder<Dropdown>& t) {
  t.field("options", &Dropdown::options)
      .field("value", &Dropdown::value_)
      .field("interactable", &Dropdown::interactable)
      .field("onValueChanged", &Dropdown::onValueChanged)
      .op("setValue", &Dropdown::setValue);
}

// The empty case comes first because the upper bound would be -1. With three options, 7 becomes 2
// and -1 becomes 0.
int Dropdown::clampIndex(int value) const {
  if (options.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

// Clamped on reading too, since options can shrink after value_ was set.
int Dropdown::value() const {
  return clampIndex(value_);
}

void Dropdown::setValue(int value) {
  int before = this->value();
  value_ = clampIndex(value);
  if (value_ != before) onValueChanged.fire(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
  value_ = clampIndex(value);
}

std::string Dropdown::selectedText() const {
  return options.empty() ? std::string() : options[static_cast<std::size_t>(value())];
}

void Toggle::reflect(TypeBuilder<Toggle>& t) {
  t.field("isOn", &Toggle::isOn_)
      .field("interactable", &Toggle::interactable)
      .field("onValueChanged", &Toggle::onValueChanged)
      .op("setIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  // Set before firing, so a listener that sets the same state again returns at the test above.
  isOn_ = on;
  onValueChanged.fire(on);
}

void Outline::reflect(TypeBuilder<Outline>& t) {
  t.field("color", &Outline::color).field("distance", &Outline::distance);
}

}  // namespace hs
