/*
 * Checks the autoplay bot's route following, from reading point names to backing a real car away
 * from a wall. The route functions are tested on plain vectors first. PursuitTest then feeds
 * lookAheadPoint into pursuitSteer on each frame and lets physics move the car, while DriverTest
 * leaves all the controls to Driver. Both car fixtures let a second pass before the test begins,
 * so that the car has settled.
 */
#include "app/autoplay/route.h"

#include "app/autoplay/driver.h"

#include "tests/unit/platform_fixture.h"

namespace hs::app::autoplay {
namespace {

TEST(AutoplayRoute, ThePointNamesLastWordIsItsAction) {
  struct Case {
    const char* name;
    RouteAction action;
  };
  // The word counts only in lower case, at the very end and after another word, so a lone "stop"
  // and "P5 Stop" are both just passed.
  for (Case c : {Case{"P0", RouteAction::Pass}, Case{"P1 reverse", RouteAction::Reverse},
                 Case{"P2 stop", RouteAction::Stop}, Case{"P3 slow", RouteAction::Slow},
                 Case{"stop", RouteAction::Pass}, Case{"P4 stop here", RouteAction::Pass},
                 Case{"P5 Stop", RouteAction::Pass}, Case{"", RouteAction::Pass}})
    EXPECT_EQ(actionOf(c.name), c.action) << c.name;
}

TEST(AutoplayRoute, LooksAheadAlongTheLegAndOnPastItsEnd) {
  Vec3 from{0, 0, 0}, to{0, 0, 10};
  // The point is first dropped onto the leg, which gives z 3 and discards its sideways offset; 4
  // further along is 7.
  Vec3 aim = lookAheadPoint(from, to, {2, 5, 3}, 4);
  EXPECT_NEAR(aim.x, 0, 1e-5f);
  EXPECT_NEAR(aim.z, 7, 1e-5f);
  // 9 + 4 is 13, past the leg's end at 10. The aim is not cut off there, so the steering stays
  // steady close to the end.
  EXPECT_NEAR(lookAheadPoint(from, to, {0, 0, 9}, 4).z, 13, 1e-5f);
  EXPECT_NEAR(legProgress(from, to, {5, 0, 5}), 0.5f, 1e-5f);
  // A leg without length counts as finished, where a plain division would be by zero.
  EXPECT_EQ(legProgress(to, to, {5, 0, 5}), 1);
}

class PursuitTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    vehicle_ = &addCarOnGround();
    advance(1);
  }

  float steerTowards(Vec3 target, bool reversing) const {
    // Steering is worked out from the rear axle. The wheelbase is twice kCarAxleZ because the
    // axles lie equally far before and behind the car's origin.
    return pursuitSteer(vehicle_->transform(), {0, 0, -kCarAxleZ}, 2 * kCarAxleZ,
                        vehicle_->maxSteerAngle, target, reversing);
  }

  // Drives at a gentle throttle along the leg, steering by pursuit, until the
  // car is within a metre of `to` or the time runs out; returns the distance left.
  float driveLeg(Vec3 from, Vec3 to, bool reversing, float seconds) {
    vehicle_->reverse = reversing;
    for (float t = 0; t < seconds; t += engine().config().frameTime) {
      Vec3 here = vehicle_->transform().position();
      // Arrival is measured from the car's origin, while the aim below is taken from the rear
      // axle.
      if (groundDistance(here, to) < 1) break;
      Vec3 rear = vehicle_->transform().transformPoint({0, 0, -kCarAxleZ});
      vehicle_->steerInput = steerTowards(lookAheadPoint(from, to, rear, 4), reversing);
      // Throttle is cut at speed 10 and the car coasts until it drops below that again.
      vehicle_->throttleInput = vehicle_->speed() < 10 ? 0.5f : 0;
      engine().frame();
    }
    vehicle_->throttleInput = 0;
    return groundDistance(vehicle_->transform().position(), to);
  }

  VehicleController* vehicle_ = nullptr;
};

TEST_F(PursuitTest, TurnsTowardsATargetOnTheRightWhetherDrivingOnOrBackingUp) {
  // The sign follows the car's own right and left, and stays the same when reversing.
  EXPECT_GT(steerTowards({5, 0, 10}, false), 0);
  EXPECT_LT(steerTowards({-5, 0, 10}, false), 0);
  EXPECT_GT(steerTowards({5, 0, -10}, true), 0);
  EXPECT_LT(steerTowards({-5, 0, -10}, true), 0);
  EXPECT_NEAR(steerTowards({0, 0, 10}, false), 0, 1e-3f);
  // A target behind the way of travel: full lock towards its side.
  EXPECT_EQ(steerTowards({3, 0, -10}, false), 1);
  EXPECT_EQ(steerTowards({-3, 0, 10}, true), -1);
}

TEST_F(PursuitTest, FollowsAnOffsetLegForwardsAndBackwards) {
  Vec3 start = vehicle_->transform().position();
  Vec3 ahead{6, 0, 30};
  EXPECT_LT(driveLeg(start, ahead, false, 20), 1);
  // Brakes for two seconds first, so that the backward leg does not start with forward speed.
  vehicle_->brakeInput = 1;
  advance(2);
  vehicle_->brakeInput = 0;
  Vec3 back{0, 0, 5};
  EXPECT_LT(driveLeg(ahead, back, true, 30), 1);
}

}  // namespace
}  // namespace hs::app::autoplay

namespace hs::app::autoplay {
namespace {

class DriverTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    vehicle_ = &addCarOnGround();
    advance(1);
  }

  VehicleController* vehicle_ = nullptr;
};

TEST_F(DriverTest, BacksOutWhenAWallHoldsItUp) {
  GameObject& wall = engine().createObject("Wall");
  // One metre thick around z 8, the wall's near face is at 7.5, across the way to the point at z
  // 30.
  wall.transform().setPosition({0, 1, 8});
  wall.addComponent<BoxCollider>().size = {20, 2, 1};
  GameObject& level = engine().createObject("Level");
  Screen screen(engine());
  Driver driver(engine(), screen, *vehicle_, {{"P0 slow", {0, 0, 30}, RouteAction::Slow}}, level);
  bool backedOut = false;
  for (int frame = 0; frame < 60 * 10 && !backedOut; ++frame) {
    // The driver sets the controls before the frame, so that the same frame's physics acts on
    // them.
    driver.step();
    engine().frame();
    backedOut = driver.activity().starts_with("backing out on the way to \"P0 slow\"");
  }
  ASSERT_TRUE(backedOut) << driver.activity();
  float heldAt = vehicle_->transform().position().z;
  // Another second of frames must carry the car back by more than a metre, not merely announce it.
  for (int frame = 0; frame < 60; ++frame) {
    driver.step();
    engine().frame();
  }
  EXPECT_TRUE(vehicle_->reverse);
  EXPECT_LT(vehicle_->transform().position().z, heldAt - 1);
}

}  // namespace
}  // namespace hs::app::autoplay
