/*
 * Checks which addresses the application agrees to open and how it launches them, how quality
 * levels are bounded, and how input changes turn into per-frame edges. URL tests use either the
 * engine's own application, which records what it accepts, or a fresh one attached as not
 * headless, which looks for xdg-open through PATH. PATH belongs to the whole process, so the tests
 * that change it put it back. The input tests need no engine: a set call changes the held state at
 * once, and beginFrame turns the changes since the last frame into edges.
 */
#include "platform/engine/application.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class ApplicationTest : public testing::PlatformTest {};

TEST_F(ApplicationTest, RefusedSchemesAreLoggedAndNeverRecorded) {
  Application& app = engine().application();
  // Besides foreign schemes, the list holds an empty string, a scheme without a host, text that a
  // program could read as an option, and an https address followed by a second line.
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "", "http://",
                          "mailto:a@b.c", "-x http://evil", "https://ok.example\nrm -rf /"}) {
    EXPECT_FALSE(app.openURL(url)) << url;
  }
  EXPECT_TRUE(app.openedUrls().empty());
  EXPECT_EQ(engine().log().count(
                "Refused to open URL \"file:///etc/passwd\": only http, https, market and "
                "itms-apps addresses are opened"),
            1u);
  // The newline is logged as the four characters \x0a, which then run straight into the "rm" that
  // followed it.
  EXPECT_EQ(engine().log().count("Refused to open URL \"https://ok.example\\x0arm -rf /\": only "
                                 "http, https, market and itms-apps addresses are opened"),
            1u)
      << "a refused URL is logged on one line, its control characters escaped";
}

TEST_F(ApplicationTest, UrlThatCannotBeHandedOnIsNotReportedAsOpened) {
  // Copied into a string because the setenv below may invalidate the text that getenv points to.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Nothing creates this directory, so the search for xdg-open finds no program and the launch
  // itself fails.
  setenv("PATH", (dir_ / "nowhere").c_str(), 1);
  Application app;
  app.attach(engine().log(), /*headless=*/false);
  EXPECT_FALSE(app.openURL("https://example.com/"));
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(app.openedUrls().empty());
  EXPECT_EQ(engine().log().count("Could not start xdg-open: No such file or directory"), 1u);
}

TEST_F(ApplicationTest, AllowedUrlsAreRecordedHeadless) {
  Application& app = engine().application();
  // The last entry shows that the scheme is matched without regard to case, while the record keeps
  // the spelling it was given.
  const std::vector<std::string> urls = {"https://example.com/more",
                                         "market://details?id=com.haulstrike.game",
                                         "itms-apps://itunes.example/app", "HTTP://Example.com"};
  for (const std::string& url : urls)
    EXPECT_TRUE(app.openURL(url)) << url;
  EXPECT_EQ(app.openedUrls(), urls);
}

// On desktop the URL goes to xdg-open as one argument; a refused one starts nothing.
TEST_F(ApplicationTest, DesktopLaunchPassesTheUrlAsOneArgumentWithoutAShell) {
  std::filesystem::path bin = dir_ / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::path seen = dir_ / "seen.txt";
  {
    // The enclosing block closes the stream, so the script is complete on disk before anything
    // runs it.
    std::ofstream script(bin / "xdg-open");
    // The fake xdg-open writes its argument count and first argument. An address split in two
    // would give a count other than 1.
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Put in front of the old path, so the fake is found before an installed xdg-open.
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  Application app;
  app.attach(engine().log(), /*headless=*/false);
  EXPECT_FALSE(app.openURL("file:///etc/passwd"));
  // That nothing was started can only be seen by waiting: a script launched by mistake gets 200 ms
  // to leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(seen));

  // A shell would end the command at the semicolon, split at the space and run the part in $( ).
  const std::string url = "https://example.com/?q=a;touch pwned&b=$(id)";
  EXPECT_TRUE(app.openURL(url));
  // The script runs on its own, so its file is polled for, at most 100 times 20 ms, or two
  // seconds.
  for (int i = 0; i < 100 && !std::filesystem::exists(seen); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(seen);
  std::string got((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(got, "1|" + url);
}

TEST_F(ApplicationTest, QualityLevelIsClampedToTheConfiguredLevels) {
  Application& app = engine().application();
  app.setQualityLevelNames({"Low", "Medium", "High"});
  struct Case {
    int set, expected;
  };
  // Three names give the levels 0 to 2, so 9 becomes 2 and -1 becomes 0.
  for (Case c : {Case{1, 1}, Case{9, 2}, Case{-1, 0}}) {
    app.setQualityLevel(c.set);
    EXPECT_EQ(app.qualityLevel(), c.expected) << c.set;
  }
}

TEST(InputTest, ChangesBetweenFramesShowAsEdgesInTheNextFrame) {
  Input input;
  input.setKey("escape", true);
  EXPECT_TRUE(input.getKey("escape"));
  input.beginFrame();
  EXPECT_TRUE(input.backPressed());
  // No change since the last frame: the down edge is gone, though the key is still held.
  input.beginFrame();
  EXPECT_FALSE(input.getKeyDown("escape"));
  EXPECT_TRUE(input.getKey("escape"));
  input.setKey("escape", false);
  input.beginFrame();
  EXPECT_TRUE(input.getKeyUp("escape"));
  EXPECT_FALSE(input.getKey("escape"));

  input.setMouseButton(0, true);
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(0));
  input.setAxis("Mouse X", 0.5f);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0.5f);
  EXPECT_FLOAT_EQ(input.getAxis("Unknown"), 0);
}

TEST(InputTest, APressTakenByTheUiStaysTakenUntilItsRelease) {
  Input input;
  input.takeMouseButtonForUi(0);
  EXPECT_FALSE(input.mouseButtonTakenByUi(0)) << "nothing held, nothing taken";
  input.setMouseButton(0, true);
  // Taken between the press and beginFrame; the mark must outlast the frame change so that game
  // code sees it together with the down edge.
  input.takeMouseButtonForUi(0);
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_TRUE(input.mouseButtonTakenByUi(0));
  EXPECT_FALSE(input.mouseButtonTakenByUi(1));
  input.beginFrame();
  EXPECT_TRUE(input.mouseButtonTakenByUi(0)) << "held on the control";
  // Released and pressed again within one frame. The button is held before and after, yet this
  // must count as a new press and drop the UI's claim.
  input.setMouseButton(0, false);
  input.setMouseButton(0, true);
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_FALSE(input.mouseButtonTakenByUi(0)) << "a new press off the UI";
}

}  // namespace
}  // namespace hs
