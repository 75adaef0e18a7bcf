// A press the desktop delivers while the pointer is over a widget reaches the
// engine as taken by the UI, and is recorded that way (built only with the
// desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/input_feed.h"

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

}  // namespace
}  // namespace hs::desktop

#endif
