#include "platform/engine/ui.h"

#include <limits>

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

// Records the calls an event makes.
struct UiProbe : Component {
  // Keeps arguments in order of arrival, so a test can check the sequence of calls as well as
  // their number.
  std::vector<int> received;
  int clicks = 0;
  void record(int value) { received.push_back(value); }
  void click() { ++clicks; }
  static void reflect(TypeBuilder<UiProbe>& t) {
    // The bindings look operations up by these names, so they must match the strings used in the
    // tests.
    t.op("record", &UiProbe::record).op("click", &UiProbe::click);
  }
};

class UiTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    TypeRegistry::global().component<UiProbe>("UiProbe");
  }
  UiProbe& probe() {
    // Created on first use, so tests without events add no extra object to the scene.
    if (!probe_) probe_ = &engine().createObject("probe").addComponent<UiProbe>();
    return *probe_;
  }
  // A binding that passes the event's own argument (a dropdown's new index).
  EventBinding passing(std::string_view op) {
    return EventBinding{Ref<Component>(probe()), probe().type()->operation(op), {}, true};
  }
  UiProbe* probe_ = nullptr;
};

TEST_F(UiTest, ScrollbarKeepsItsValueInsideZeroToOne) {
  auto& bar = engine().createObject("bar").addComponent<Scrollbar>();
  struct Case {
    float set;
    float expected;
  };
  for (Case c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.3f, 0.3f}}) {
    bar.setValue(c.set);
    EXPECT_FLOAT_EQ(bar.value(), c.expected) << c.set;
  }
  // A value written through the field table (scene data, scripts) reads clamped too.
  testing::NoRefs noRefs;
  bar.type()->field("value")->assign(&bar, Value(3.0), noRefs);
  EXPECT_FLOAT_EQ(bar.value(), 1);

  bar.setValue(0.5f);
  // Five steps of 0.01 from 0.5 give 0.55: small changes add up and are not rounded away. A
  // hundred more would reach 1.55 and stop at 1.
  for (int press = 0; press < 5; ++press)
    bar.setValue(bar.value() + 0.01f);
  EXPECT_NEAR(bar.value(), 0.55f, 1e-5f);
  for (int press = 0; press < 100; ++press)
    bar.setValue(bar.value() + 0.01f);
  EXPECT_FLOAT_EQ(bar.value(), 1);
}

// Each refusal has one cause: the button's own flag, an inactive parent, or the disabled
// component. The earlier cause is undone before the next is set, and the count of 1 at the end
// shows that no refused press fired the event.
TEST_F(UiTest, ButtonPressReachesOnClickOnlyWhenPressable) {
  GameObject& panel = engine().createObject("panel");
  auto& button = panel.createChild("button").addComponent<Button>();
  button.onClick.addBinding(probe(), "click");

  EXPECT_TRUE(button.press());
  EXPECT_EQ(probe().clicks, 1);

  button.interactable = false;
  EXPECT_FALSE(button.press());
  button.interactable = true;

  panel.setActive(false);  // inactive in hierarchy through its parent
  EXPECT_FALSE(button.press());
  panel.setActive(true);

  button.setEnabled(false);
  EXPECT_FALSE(button.press());
  EXPECT_EQ(probe().clicks, 1);
}

TEST_F(UiTest, HoldButtonIsHeldFromHoldToReleaseOnlyWhilePressable) {
  GameObject& panel = engine().createObject("panel");
  auto& button = panel.createChild("steer").addComponent<HoldButton>();
  EXPECT_FALSE(button.held());
  EXPECT_TRUE(button.hold());
  EXPECT_TRUE(button.held());
  button.release();
  EXPECT_FALSE(button.held());

  button.interactable = false;
  EXPECT_FALSE(button.hold());
  EXPECT_FALSE(button.held());
  button.interactable = true;

  // Hidden while held: it lets go and stays up when shown again.
  button.hold();
  panel.setActive(false);
  EXPECT_FALSE(button.held());
  panel.setActive(true);
  EXPECT_FALSE(button.held());

  button.hold();
  button.setEnabled(false);
  button.setEnabled(true);
  EXPECT_FALSE(button.held());
}

// A wheel whose object turns with it (a right turn is a negative local z).
float shownTurn(const SteeringWheel& wheel) {
  return wrapAngle(-wheel.transform().localEulerAngles().z);
}

TEST_F(UiTest, SteeringWheelFollowsThePointerRoundUpToItsLimit) {
  auto& wheel = engine().createObject("wheel").addComponent<SteeringWheel>();
  wheel.maxAngle = 270;
  wheel.drag(90);  // not held: nothing turns
  EXPECT_EQ(wheel.angle(), 0);

  ASSERT_TRUE(wheel.grab(350));
  struct Step {
    float pointer;
    float angle;
  };
  // Through the top (350 -> 40 is 50 clockwise), then round past a whole turn
  // to the limit, then back: the pointer's way round adds up.
  for (Step step : {Step{40, 50}, Step{130, 140}, Step{220, 230}, Step{300, 270}, Step{10, 270},
                    Step{280, 180}, Step{190, 90}, Step{100, 0}, Step{10, -90}}) {
    wheel.drag(step.pointer);
    EXPECT_FLOAT_EQ(wheel.angle(), step.angle) << "pointer at " << step.pointer;
  }
  EXPECT_FLOAT_EQ(wheel.value(), -90.0f / 270);
  EXPECT_NEAR(shownTurn(wheel), -90, 0.01f);
  wheel.drag(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(wheel.angle(), -90);
}

TEST_F(UiTest, SteeringWheelSpringsBackWhenLetGoAndOnlyTurnsWhilePressable) {
  GameObject& panel = engine().createObject("panel");
  auto& wheel = panel.createChild("wheel").addComponent<SteeringWheel>();
  wheel.returnSpeed = 300;
  wheel.grab(0);
  wheel.drag(90);
  advance(0.5f);  // held: it stays turned
  EXPECT_FLOAT_EQ(wheel.angle(), 90);
  wheel.release();
  advance(0.1f);
  EXPECT_NEAR(wheel.angle(), 60, 6);
  engine().time().setTimeScale(0);  // a frozen game: the wheel still settles
  advance(0.3f);
  EXPECT_EQ(wheel.angle(), 0);
  EXPECT_NEAR(shownTurn(wheel), 0, 0.01f);
  engine().time().setTimeScale(1);

  wheel.interactable = false;
  EXPECT_FALSE(wheel.grab(0));
  EXPECT_FALSE(wheel.held());
  wheel.interactable = true;

  // Hidden while held and turned: it lets go and is back at centre at once.
  wheel.grab(0);
  wheel.drag(45);
  panel.setActive(false);
  EXPECT_FALSE(wheel.held());
  EXPECT_EQ(wheel.angle(), 0);
  EXPECT_FALSE(wheel.grab(0));
  panel.setActive(true);
  EXPECT_FALSE(wheel.held());
  wheel.drag(90);
  EXPECT_EQ(wheel.angle(), 0);
}

TEST_F(UiTest, DropdownFiresItsBindingsWithTheNewIndexAndClamps) {
  auto& dropdown = engine().createObject("quality").addComponent<Dropdown>();
  dropdown.options = {"Low", "Medium", "High"};
  dropdown.onValueChanged.bindings.push_back(passing("record"));

  dropdown.setValue(2);
  dropdown.setValue(2);   // unchanged: no call
  dropdown.setValue(7);   // clamps to 2: unchanged
  dropdown.setValue(-4);  // clamps to 0
  // Of four calls only two change the index: 2 is new, 2 again and 7 clamped to 2 are not, and -4
  // clamps to 0.
  EXPECT_EQ(probe().received, (std::vector<int>{2, 0}));
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(dropdown.selectedText(), "Low");

  dropdown.setValueWithoutNotify(1);
  EXPECT_EQ(dropdown.value(), 1);
  // Still two calls, so the silent setter moved the index to 1 without firing.
  EXPECT_EQ(probe().received.size(), 2u);
}

TEST_F(UiTest, ImageFillAndSliderValueStayInRange) {
  auto& image = engine().createObject("fill").addComponent<Image>();
  image.setFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
  image.setFillAmount(-1);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0);

  auto& slider = engine().createObject("volume").addComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  // The limits are set first, so 12 is held to this slider's own maximum of 10 and not to 1.
  slider.setValue(12);
  EXPECT_FLOAT_EQ(slider.value(), 10);
}

}  // namespace
}  // namespace hs
