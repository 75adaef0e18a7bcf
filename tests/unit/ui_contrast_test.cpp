/*
 * Checks the contrast arithmetic on plain colours, then the rule that Text applies to itself in a
 * scene. The ratio and the blend are tested alone first, since the scene check builds on a text
 * colour and the blended panels below it. The scene tests build small parent and child trees,
 * because a text's background comes from the images above it in the hierarchy.
 */
#include "platform/engine/contrast.h"

#include "platform/engine/ui.h"
#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  struct Case {
    Color a, b;
    float ratio;
  };
  // White on black is the top of the scale, (1 + 0.05) / (0 + 0.05) = 21, and equal colours are
  // the bottom at 1.
  const Case cases[] = {
      {Color::white(), Color::black(), 21},
      {Color::white(), Color::white(), 1},
      {Color{0.5f, 0.5f, 0.5f, 1}, Color::white(), 3.98f},          // mid-grey fails on white
      {Color{0.1529f, 0.502f, 0.2039f, 1}, Color::white(), 4.97f},  // the theme's primary
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01f);
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01f) << "symmetric";
  }
}

TEST(Contrast, CompositeBlendsByAlpha) {
  Color half = composite({1, 1, 1, 0.5f}, Color::black());
  EXPECT_NEAR(half.r, 0.5f, 1e-5f);
  EXPECT_NEAR(half.a, 1, 1e-5f);
  // With both layers clear the total alpha is 0, so a blend that divides by it has to handle this
  // case apart.
  EXPECT_EQ(composite(Color::clear(), Color::clear()), Color::clear());
}

class TextContrastTest : public testing::PlatformTest {
 protected:
  GameObject& child(GameObject& parent, const char* name) {
    GameObject& object = engine().createObject(name);
    object.setParent(&parent);
    return object;
  }
  std::vector<std::string> problemsOf(const Text& text) {
    std::vector<std::string> problems;
    text.checkData(problems);
    return problems;
  }
};

TEST_F(TextContrastTest, JudgesTextAgainstTheStackOfPanelsBelowIt) {
  GameObject& panel = engine().createObject("panel");
  panel.addComponent<Image>().color = {0.07f, 0.1f, 0.15f, 0.92f};
  GameObject& button = child(panel, "button");
  auto& body = button.addComponent<Image>();
  GameObject& label = child(button, "label");
  auto& text = label.addComponent<Text>();
  text.text = "PLAY";
  text.color = Color::white();

  body.color = {0.15f, 0.35f, 0.7f, 0.6f};  // translucent: blends with the panel below
  EXPECT_TRUE(problemsOf(text).empty());

  body.color = {1, 0.69f, 0.13f, 1};  // white on gold
  // The same objects are judged again after only the button's colour changed, so the check works
  // from the current colours.
  std::vector<std::string> problems = problemsOf(text);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "text \"PLAY\" has a contrast of 1.83:1 against its background (needs 4.5:1)");

  text.color = {0.09f, 0.1f, 0.12f, 1};  // dark on gold reads
  EXPECT_TRUE(problemsOf(text).empty());
}

TEST_F(TextContrastTest, TextOverThe3DWorldOrAPictureIsNotJudged) {
  GameObject& free = engine().createObject("free");
  auto& text = free.addComponent<Text>();
  text.text = "00:01:00";
  // This grey reaches only 3.98 on white, so it would be reported if the missing background were
  // taken as white.
  text.color = Color{0.5f, 0.5f, 0.5f, 1};
  EXPECT_FALSE(textBackground(free));

  Texture picture;
  GameObject& icon = engine().createObject("icon");
  // A sprite has no single colour to measure against, so the image under the text gives no
  // background.
  icon.addComponent<Image>().sprite = &picture;
  GameObject& value = child(icon, "value");
  EXPECT_FALSE(textBackground(value));
}

}  // namespace
}  // namespace hs
