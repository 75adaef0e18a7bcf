// check-data's banner rule: a control or label reaching into the top 50
// reference pixels, where the ad hub shows its banner, fails the check at
// either window shape; panels may run under it, and "Main" shows no banner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/check_data.h"
#include "engine_test_support.h"

namespace {

struct CheckResult {
  int status;
  std::string out;
};

// A button bound to something, as check-data wants every button.
constexpr const char* kButton =
    R"(, {"type": "Button", "onClick": [{"target": "thing", "component": "Button", "op": "press"}]})";

// One scene with one object placed at `rect` (a UiRect) with `components`.
CheckResult checkScene(const std::string& sceneName, const std::string& rect,
                       const std::string& components) {
  const std::filesystem::path assets = hs::test::freshTempDir("banner-" + sceneName);
  std::filesystem::create_directories(assets / "scenes");
  std::ofstream(assets / "build.json")
      << R"({"scenes": [{"name": ")" << sceneName << R"(", "path": "scenes/s.json"}]})";
  std::ofstream(assets / "scenes/s.json")
      << R"({"scene": ")" << sceneName << R"(", "objects": [{"name": "Canvas", "components": [
         {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
         "children": [{"id": "thing", "name": "Thing", "components": [{"type": "UiRect", )"
      << rect << "}" << components << "]}]}]}";
  std::ostringstream out, err;
  const int status = hs::app::runCheckData(assets, out, err);
  return {status, out.str() + err.str()};
}

constexpr const char* kTopRight =
    R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [200, 60], "position": )";

TEST(BannerStrip, ControlsAndLabelsUnderTheTopStripFail) {
  for (const std::string widget : {kButton, R"(, {"type": "Text", "text": "0"})",
                                   R"(, {"type": "Dropdown", "options": ["ON"]})"}) {
    const CheckResult under = checkScene("menu", std::string(kTopRight) + "[-10, -20]", widget);
    EXPECT_EQ(under.status, 1);
    EXPECT_NE(under.out.find("check-data: scenes/s.json: Canvas/Thing: under the top banner "
                             "strip at 1280x720"),
              std::string::npos)
        << under.out;
    const CheckResult below = checkScene("menu", std::string(kTopRight) + "[-10, -55]", widget);
    EXPECT_EQ(below.status, 0) << below.out;
  }
}

TEST(BannerStrip, CentredControlsAreCheckedAtFourThreeToo) {
  // 340 above the centre reaches the strip of a 16:9 window only.
  const std::string centred = R"("size": [200, 40], "position": [0, 320])";
  const CheckResult wide = checkScene("menu", centred, kButton);
  EXPECT_NE(wide.out.find("at 1280x720"), std::string::npos) << wide.out;
  // Anchored to the top, the strip is reached at both shapes; the first fault is reported.
  const CheckResult top = checkScene(
      "menu", R"("anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [200, 40])", kButton);
  EXPECT_EQ(top.status, 1) << top.out;
}

TEST(BannerStrip, PanelsAndTheGameplaySceneMayUseTheStrip) {
  const std::string atTop = std::string(kTopRight) + "[0, 0]";
  EXPECT_EQ(checkScene("menu", atTop, R"(, {"type": "Image"})").status, 0);
  EXPECT_EQ(checkScene("Main", atTop, kButton).status, 0);
}

}  // namespace
