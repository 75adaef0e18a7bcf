// UI widgets: rects, labels, images, buttons, sliders, scroll bars, dropdowns,
// toggles and outlines. State only; the desktop front end draws them and turns
// clicks into press() / setValue() calls, as the scenario runner does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/reflection.h"
#include "platform/engine/render.h"

namespace hs {

// Placement inside the parent rect: anchors in 0…1 of the parent, an offset
// from the anchor point and a size, in reference pixels.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};

  static void reflect(TypeBuilder<UiRect>& t);
};

class Text : public Component {
 public:
  std::string text;
  int fontSize = 14;
  Color color = Color::black();

  static void reflect(TypeBuilder<Text>& t);

  // Reports text that stands out too little from the panel or button below it.
  void checkData(std::vector<std::string>& problems) const override;
};

// The colour a text on `object` is read against: the colourless Images of the
// object and its ancestors, nearest on top, down to the first opaque one (a
// translucent stack lies over the 3D world, taken as mid-grey). Nothing when
// the nearest background is a picture or there is none (text over the world).
std::optional<Color> textBackground(const GameObject& object);

class Image : public Component {
 public:
  Color color = Color::white();
  Ref<Texture> sprite;

  static void reflect(TypeBuilder<Image>& t);

  // Share of the picture shown, kept in 0…1.
  float fillAmount() const { return clamp01(fillAmount_); }
  void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

 private:
  float fillAmount_ = 1;
};

// A clickable button. A press reaches onClick only while the button is enabled,
// interactable and its object active in hierarchy.
class Button : public Component {
 public:
  bool interactable = true;
  Event onClick;

  static void reflect(TypeBuilder<Button>& t);

  // Fires onClick when the button can be pressed; false when the press was refused.
  bool press();
  bool pressable() const;
  // A button bound to nothing does nothing when pressed: a scene must bind it.
  void checkData(std::vector<std::string>& problems) const override;
};

// A button that is down while a pointer (or a script) holds it, for controls
// that act as long as they are held (steering, pedals). hold() and release()
// bracket the press; it lets go by itself when it is disabled or its object is
// deactivated, and reads as not held while it cannot be pressed.
class HoldButton : public Component {
 public:
  bool interactable = true;

  static void reflect(TypeBuilder<HoldButton>& t);

  // Starts holding; false, and not held, when the button cannot be pressed.
  bool hold();
  void release() { holding_ = false; }
  bool held() const { return holding_ && pressable(); }
  bool pressable() const;

  void onDisable() override { release(); }

 private:
  bool holding_ = false;
};

// A steering wheel that a pointer grabs and turns. Angles are in degrees,
// clockwise (a right turn) positive; the pointer's angle is measured round the
// wheel's centre, clockwise from its top. While held, the wheel turns as far
// as the pointer goes round (several turns add up), up to maxAngle either way;
// let go, it springs back to centre at returnSpeed (real time, so it also
// settles while the game is frozen). Its object turns with it (local z), so
// its picture is drawn turned. It lets go and centres at once when it is
// disabled or its object deactivated, and reads as not held while it cannot
// be pressed.
class SteeringWheel : public Component {
 public:
  bool interactable = true;
  float maxAngle = 450;
  float returnSpeed = 720;  // degrees per second

  static void reflect(TypeBuilder<SteeringWheel>& t);

  // Takes the wheel with the pointer at `pointerAngle`; false, and not held,
  // when it cannot be pressed. Angles that are not finite are ignored.
  bool grab(float pointerAngle);
  // The holding pointer moved to `pointerAngle`: the wheel turns by the
  // shorter way round from its last angle. Ignored while the wheel is not held.
  void drag(float pointerAngle);
  void release() { holding_ = false; }
  bool held() const { return holding_ && pressable(); }
  bool pressable() const;

  float angle() const { return angle_; }
  // The steering it gives: angle / maxAngle, in -1…1.
  float value() const;

  void update() override;
  void onDisable() override;

 private:
  void turnTo(float angle);

  float angle_ = 0;
  float pointerAngle_ = 0;
  bool holding_ = false;
};

// A value between minValue and maxValue; onValueChanged gets the new value.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Event onValueChanged;

  static void reflect(TypeBuilder<Slider>& t);

  float value() const;
  // Clamps into [minValue, maxValue]; fires onValueChanged when the value changes.
  void setValue(float value);

 private:
  float value_ = 0;
};

// A scroll bar: the handle position is kept in 0…1 by the widget, whatever
// value it is given; `size` is the handle's share of the track.
class Scrollbar : public Component {
 public:
  float size = 0.2f;
  bool interactable = true;
  Event onValueChanged;

  static void reflect(TypeBuilder<Scrollbar>& t);

  float value() const { return clamp01(value_); }
  void setValue(float value);

 private:
  float value_ = 0;
};

// A list of options with one selected index; onValueChanged gets the new index.
class Dropdown : public Component {
 public:
  std::vector<std::string> options;
  bool interactable = true;
  Event onValueChanged;

  static void reflect(TypeBuilder<Dropdown>& t);

  int value() const;
  // Clamps into the options' range; fires onValueChanged when the index changes.
  void setValue(int value);
  void setValueWithoutNotify(int value);
  // The label of the selected option ("" without options).
  std::string selectedText() const;

 private:
  int clampIndex(int value) const;
  int value_ = 0;
};

class Toggle : public Component {
 public:
  bool interactable = true;
  Event onValueChanged;

  static void reflect(TypeBuilder<Toggle>& t);

  bool isOn() const { return isOn_; }
  // Fires onValueChanged with the new state when it changes.
  void setIsOn(bool on);

 private:
  bool isOn_ = false;
};

// An outline drawn around the object's graphic while enabled.
class Outline : public Component {
 public:
  Color color = Color::black();
  Vec2 distance{1, -1};

  static void reflect(TypeBuilder<Outline>& t);
};

}  // namespace hs
