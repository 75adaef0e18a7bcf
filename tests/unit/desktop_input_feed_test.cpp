// A press the desktop delivers while the pointer is over a widget reaches the
// engine as taken by the UI, and is recorded that way (built only with the
// desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/input_feed.h"
#include "platform/engine/value.h"

namespace hs::desktop {
namespace {

SDL_Event leftButton(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  return event;
}

TEST(InputFeedTest, APressOverAWidgetIsTakenByTheUi) {
  Input input;
  std::vector<std::string> notes;
  InputFeed feed(input, [&](const std::string& command) { notes.push_back(command); });
  feed.setPointerOverUi(true);
  feed.handle(leftButton(SDL_MOUSEBUTTONDOWN));
  EXPECT_TRUE(input.getMouseButton(0));
  EXPECT_TRUE(input.mouseButtonTakenByUi(0));
  feed.setPointerOverUi(false);
  feed.handle(leftButton(SDL_MOUSEBUTTONUP));
  feed.handle(leftButton(SDL_MOUSEBUTTONDOWN));
  EXPECT_FALSE(input.mouseButtonTakenByUi(0));
  EXPECT_EQ(notes, (std::vector<std::string>{"set mouse button 0 down on ui",
                                             "set mouse button 0 up", "set mouse button 0 down"}));
}

TEST(InputFeedTest, TiltIsTheTurnAboutTheScreensNormalClockwise) {
  constexpr float g = SDL_STANDARD_GRAVITY;
  float lean = std::sin(20 * kDegToRad) * g, upright = std::cos(20 * kDegToRad) * g;
  struct Case {
    Vec3 gravity;
    SDL_DisplayOrientation orientation;
    float tilt;
  };
  // Landscape with the device's right side up: its x points up the screen, its
  // top (y) to the screen's left. Turned clockwise, the reading leans to the top.
  for (Case c : {Case{{g, 0, 0}, SDL_ORIENTATION_LANDSCAPE, 0},
                 Case{{upright, lean, 0}, SDL_ORIENTATION_LANDSCAPE, 20},
                 Case{{upright, -lean, 0}, SDL_ORIENTATION_UNKNOWN, -20},
                 Case{{-upright, -lean, 0}, SDL_ORIENTATION_LANDSCAPE_FLIPPED, 20},
                 Case{{-lean, upright, 0}, SDL_ORIENTATION_PORTRAIT, 20},
                 Case{{lean, -upright, 0}, SDL_ORIENTATION_PORTRAIT_FLIPPED, 20}})
    EXPECT_NEAR(tiltFromGravity(c.gravity, c.orientation), c.tilt, 1e-3f) << c.orientation;
}

TEST(InputFeedTest, AccelerometerReadingsSetTheTiltSmoothedAndNotedWhenItChanges) {
  Input input;
  std::vector<std::string> notes;
  InputFeed feed(input, [&](const std::string& command) { notes.push_back(command); });
  auto reading = [&](float x, float y) {
    SDL_Event event{};
    event.type = SDL_SENSORUPDATE;
    event.sensor.data[0] = x;
    event.sensor.data[1] = y;
    feed.handle(event);
  };
  EXPECT_FALSE(input.tilt());
  reading(SDL_STANDARD_GRAVITY, 0);
  reading(SDL_STANDARD_GRAVITY, 0);  // no change, no second note
  ASSERT_TRUE(input.tilt());
  EXPECT_EQ(*input.tilt(), 0);
  reading(0, SDL_STANDARD_GRAVITY);  // a sudden jerk moves it only part of the way
  EXPECT_GT(*input.tilt(), 5);
  EXPECT_LT(*input.tilt(), 45);
  EXPECT_EQ(notes, (std::vector<std::string>{"tilt 0", "tilt " + Value(*input.tilt()).toText()}));
}

}  // namespace
}  // namespace hs::desktop

#endif
