/*
 * Sets up small scenes in code, steps the engine over them and checks the state of path following,
 * minimap markers, scroll paging and text sharing. The scene tests fill in component fields before
 * the first frame, so a setting such as a marker's button flag is already there when that frame
 * runs. The share test needs no engine and uses plain TEST.
 */
#include "platform/minimap.h"
#include "platform/scrollsnap.h"
#include "platform/share.h"
#include "platform/waypoints.h"
#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class PackagesTest : public testing::PlatformTest {};

TEST_F(PackagesTest, PathFollowerHaltsAndResumesAtItsPlace) {
  GameObject& pathObject = engine().createObject("path");
  pathObject.createChild("a").transform().setPosition({0, 0, 0});
  pathObject.createChild("b").transform().setPosition({10, 0, 0});
  auto& path = pathObject.addComponent<WaypointPath>();
  GameObject& car = engine().createObject("car");
  auto& follower = car.addComponent<PathFollower>();
  follower.path = &path;
  follower.changeSpeed(6);

  advance(1.0f);
  Vec3 place = car.transform().position();
  EXPECT_NEAR(place.x, 6, 0.15f);
  follower.changeSpeed(0);
  advance(1.0f);
  // Exact equality: at speed 0 the car may not drift at all.
  EXPECT_EQ(car.transform().position(), place);
  follower.changeSpeed(2);
  advance(0.5f);
  EXPECT_NEAR(car.transform().position().x, place.x + 1, 0.05f);

  advance(5.0f);  // the path loops back towards the first waypoint
  // At speed 2, five seconds cover 10 units from x = 7: 3 to reach b, then 7 back to about x = 3,
  // so a is still the target.
  EXPECT_EQ(follower.targetIndex(), 0u);
}

TEST_F(PackagesTest, MinimapMarkersCarryTheirExactNames) {
  GameObject& pickUp = engine().createObject("pickUp");
  pickUp.addComponent<MinimapMarker>();
  GameObject& stop = engine().createObject("stop");
  stop.addComponent<MinimapMarker>().button = true;
  engine().frame();

  GameObject* item = engine().find("MMItem(Clone)");
  GameObject* buttonItem = engine().find("MMButtonItem(Clone)");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(buttonItem, nullptr);
  EXPECT_EQ(item->getComponent<MinimapItem>()->target.get(), &pickUp);

  // Removing one item must leave the other alone, and its marker must not make a new one in the
  // next frame.
  engine().destroy(*item);
  engine().frame();
  EXPECT_EQ(engine().find("MMItem(Clone)"), nullptr);
  EXPECT_NE(engine().find("MMButtonItem(Clone)"), nullptr);

  engine().destroy(stop);  // a marker goes with its target
  engine().frame();
  // The first frame handles the destroyed target; the second gives its item time to follow.
  engine().frame();
  EXPECT_EQ(engine().find("MMButtonItem(Clone)"), nullptr);
}

TEST_F(PackagesTest, ScrollSnapClampsPagesAndSnapsToTheNearest) {
  GameObject& strip = engine().createObject("strip");
  GameObject& content = strip.createChild("content");
  content.addComponent<UiRect>();
  for (int i = 0; i < 4; ++i)
    content.createChild("level" + std::to_string(i)).addComponent<Button>();
  auto& snap = strip.addComponent<ScrollSnap>();
  snap.content = &content;
  snap.pageWidth = 100;
  snap.startingPage = -1;  // what a first start computes from an unset counter
  engine().frame();
  EXPECT_EQ(snap.currentPage(), 0);

  struct Case {
    int page, expected;
  };
  // The page is clamped to 0..3 for four buttons, so 12 becomes 3 and x is -300. The move is
  // immediate: no frame runs before the checks.
  for (Case c : {Case{-1, 0}, Case{2, 2}, Case{12, 3}}) {
    snap.setStartingPage(c.page);
    EXPECT_EQ(snap.currentPage(), c.expected) << c.page;
    EXPECT_FLOAT_EQ(content.getComponent<UiRect>()->position.x, -100.0f * c.expected);
  }

  snap.setStartingPage(1);
  snap.beginDrag();
  // Page 1 rests at -100, so the drag ends at -260, which is 40 from page 3 and 60 from page 2.
  snap.drag(-160);  // past half a page towards page 3
  snap.endDrag();
  EXPECT_EQ(snap.currentPage(), 3);
  advance(1.0f);
  EXPECT_FLOAT_EQ(snap.offset(), -300);
  // Already on the last page, so this must not wrap or run past it.
  snap.nextPage();
  EXPECT_EQ(snap.currentPage(), 3);
}

TEST_F(PackagesTest, ScrollSnapWithoutContentMovesItselfFromItsOwnPlace) {
  GameObject& strip = engine().createObject("strip");
  strip.addComponent<UiRect>().position = {40, -10};
  for (int i = 0; i < 3; ++i)
    strip.createChild("level" + std::to_string(i)).addComponent<Button>();
  auto& snap = strip.addComponent<ScrollSnap>();
  snap.pageWidth = 100;
  snap.startingPage = 2;
  engine().frame();
  // Page offsets count from the rect's starting x: 40 - 2 * 100 = -160. The y stays as set.
  EXPECT_EQ(strip.getComponent<UiRect>()->position, (Vec2{-160, -10}));

  snap.previousPage();
  advance(1.0f);
  EXPECT_EQ(strip.getComponent<UiRect>()->position, (Vec2{-60, -10}));
}

TEST(ShareTest, ShareOnClickRecordsTheText) {
  SharePluginClass pluginClass("com.haulstrike.share.Plugin");
  SharePlugin& plugin = pluginClass.instance();
  // The plugin is one shared instance, as the last check shows, so text from earlier use would
  // otherwise remain.
  plugin.clear();
  plugin.ShareOnClick("Play this\nhttps://example.com");
  EXPECT_EQ(plugin.shared(), std::vector<std::string>{"Play this\nhttps://example.com"});
  EXPECT_EQ(&plugin, &SharePlugin::instance());
}

}  // namespace
}  // namespace hs
