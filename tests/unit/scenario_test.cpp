// The scenario runner itself: a passing file, each kind of failure with its
// message, and mistakes refused with their line number before anything runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/scenario/runner.h"
#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

// Scripts are written to a temporary directory, so they name their assets by this path in the
// source tree.
const std::filesystem::path kFixtureAssets =
    std::filesystem::path(HAULSTRIKE_SOURCE_DIR) / "tests/scenarios/engine/assets";

// Each test writes scripts to its own directory and hands them to the runner, which returns "" for
// a pass and otherwise the file, the line if there is one, and the message.
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = freshTempDir("scenario"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a script that starts on the engine fixture scene and runs it.
  std::string run(const std::string& body, const std::string& name = "t.scn") {
    std::string file =
        write(name, "use assets " + kFixtureAssets.string() + "\nload scene fixture\n" + body);
    return app::runScenarioFile(file, {});
  }
  std::string write(const std::string& name, const std::string& text) {
    // The path is returned as a string because the runner's messages begin with it. A second write
    // under the same name replaces the text, which the table tests use to run one case after
    // another.
    std::filesystem::path file = dir_ / name;
    std::ofstream(file) << text;
    return file.string();
  }

  std::filesystem::path dir_;
};

TEST_F(ScenarioTest, PassingFilePrintsPassAndSummary) {
  std::string good = write("good.scn", "use assets " + kFixtureAssets.string() +
                                           "\nload scene fixture\n# a comment\n"
                                           "press Canvas/Panel/Add   # trailing comment\n"
                                           "expect field Counter.count 1\n");
  // No scene is loaded here, so the current scene's name is empty and the failure ends in got "".
  std::string bad = write("bad.scn", "expect scene \"nowhere\"\n");
  std::ostringstream out;
  EXPECT_EQ(app::runScenarioFiles({good}, {}, out), 0);
  EXPECT_EQ(out.str(), "PASS " + good + "\n1 passed, 0 failed\n");
  std::ostringstream mixed;
  // The failing file adds its message to the output in place of a PASS line, and the summary
  // counts both files. The result is 1 here, against 0 when all files pass.
  EXPECT_EQ(app::runScenarioFiles({good, bad}, {}, mixed), 1);
  EXPECT_EQ(mixed.str(), "PASS " + good + "\n" + bad +
                             ":1: expected scene \"nowhere\" got \"\"\n1 passed, 1 failed\n");
}

TEST_F(ScenarioTest, FailuresNameFileLineExpectedAndActual) {
  struct Case {
    std::string body;
    std::string message;  // after "FILE:3: " (line 3 is the first line of the body)
  };
  // The last line of each body is the one that must fail; lines before it only set up the state.
  // For example, 1.5 is stored and 1.4 ~ 0.01 expected: the difference of 0.1 is larger than the
  // tolerance, so the check fails and reports 1.5.
  const Case cases[] = {
      {"expect store int PLAYER_CASH 1000", "expected store int PLAYER_CASH 1000 got 0"},
      {"set store float F 1.5\nexpect store float F 1.4 ~ 0.01",
       "expected store float F 1.4 ~ 0.01 got 1.5"},
      {"expect field Canvas/Panel/Cash:Text.text \"1000\"",
       "expected Canvas/Panel/Cash:Text.text \"1000\" got \"0\""},
      {"expect static ScenarioCounter.limit 3", "expected static ScenarioCounter.limit 3 got 10"},
      {"expect text Canvas/Panel/Cash \"Time's UP\"",
       "expected text of Canvas/Panel/Cash \"Time's UP\" got \"0\""},
      {"expect exists Canvas/Nope", "expected Canvas/Nope to exist got no such object"},
      {"expect not exists Canvas", "expected Canvas not to exist got it exists"},
      {"expect active Canvas/Hidden", "expected Canvas/Hidden active in hierarchy got inactive"},
      {"expect time scale 0", "expected time scale 0 got 1"},
      {"expect scene second", "expected scene \"second\" got \"fixture\""},
      {"expect log \"inside the triggerEnter\"",
       "expected log \"inside the triggerEnter\" got seen 0 times since the mark"},
      {"call Counter.logCount\ncall Counter.logCount\nexpect no log \"count is 0\"",
       "expected no log \"count is 0\" got seen 2 times since the mark"},
      {"call Counter.logCount\nexpect log \"count is 0\" times 2",
       "expected log \"count is 0\" 2 times got seen 1 time since the mark"},
      {"expect position Truck [0, 0, 0]", "expected position of Truck [0, 0, 0] got [20, 0.5, 0]"},
      {"wait until field Counter.count 1 within 5 frames",
       "expected Counter.count 1 within 5 frames got 0"},
      {"wait until active Canvas/Gone within 0.05 seconds",
       "expected Canvas/Gone active in hierarchy within 0.05 seconds got no object "
       "\"Canvas/Gone\""},
      {"press Canvas/Panel/Locked", "press Canvas/Panel/Locked refused: it is not interactable"},
      {"press Canvas/Hidden/Play",
       "press Canvas/Hidden/Play refused: it is not active in hierarchy"},
      {"press Canvas/Panel/Cash", "Canvas/Panel/Cash has no Button"},
      {"set field Counter.count \"three\"",
       "cannot set Counter.count: expected int, got string \"three\""},
      {"set field Counter.values[5] 1", "Counter.values[5]: no item [5] in [1, 2, 3]"},
      {"call Counter.add \"x\"", "cannot call Counter.add: add takes an int, got \"x\""},
      {"call Counter.nothing", "no component of Counter has an operation \"nothing\""},
      {"expect field Ghost.count 1", "no object \"Ghost\""},
      {"trigger enter Truck Counter", "Counter has no trigger collider"},
      {"load scene nowhere", "scene \"nowhere\" is not in the build list"},
      {"load scene index 9", "scene index 9 is not in the build list"},
      {"ads finish", "no open ad"},
  };
  for (const Case& c : cases) {
    // The added line would fail too, as no scene is called "never". The runner must therefore stop
    // at the first failure: if the body wrongly passed, the message and line of this extra step
    // would not match the case.
    std::string failure = run(c.body + "\nexpect scene never\n");
    std::string prefix = (dir_ / "t.scn").string() + ":";
    // rfind with position 0 tests whether the text starts with the prefix. It has to be an ASSERT,
    // because the substr and stoi calls below rely on that shape.
    ASSERT_EQ(failure.rfind(prefix, 0), 0u) << failure;
    std::string rest = failure.substr(prefix.size());
    // The first ": " after the prefix ends the line number. Messages can hold another one, as in
    // "cannot set Counter.count: expected int", so a search from the end would cut in the wrong
    // place.
    std::size_t colon = rest.find(": ");
    EXPECT_EQ(rest.substr(colon + 2), c.message) << c.body;
    int line = std::stoi(rest.substr(0, colon));
    int bodyLines = static_cast<int>(std::count(c.body.begin(), c.body.end(), '\n')) + 1;
    EXPECT_EQ(line, 2 + bodyLines) << c.body;
  }
}

TEST_F(ScenarioTest, MistakesAreRefusedWithTheirLineBeforeAnythingRuns) {
  struct Case {
    std::string script;
    std::string message;  // "LINE: message"
  };
  const Case cases[] = {
      {"set store int K 1\nfrobnicate now", "2: unknown command \"frobnicate\""},
      {"advance ten frames",
       "1: expected a value (a number, true, false, null, \"text\", [list]), "
       "got ten"},
      {"advance 2 hours", "1: expected frames|frame|seconds|second, got hours"},
      {"set store int K 1.5", "1: a stored int cannot be 1.5"},
      {"set store string K bare",
       "1: expected a value (a number, true, false, null, \"text\", "
       "[list]), got bare"},
      {"expect store text K 1", "1: expected int|float|string, got text"},
      {"\n\nset field Counter:NoSuchType.count 1", "3: unknown component type \"NoSuchType\""},
      {"set field Counter:ScenarioCounter.cuont 1", "1: ScenarioCounter has no field \"cuont\""},
      {"expect static Nobody.x 1", "1: unknown class \"Nobody\""},
      {"expect static ScenarioCounter.count 1", "1: ScenarioCounter has no static field \"count\""},
      {"call Counter:ScenarioCounter.increment 3", "1: increment takes no argument"},
      {"call Counter:ScenarioCounter.add", "1: add takes an int"},
      {"expect text Canvas \"unterminated", "1: a string is not closed with \""},
      {"expect text Canvas \"bad \\q\"", "1: unknown escape \\q in a string"},
      {"expect scene a b", "1: unexpected b at the end of the command"},
      {"press Canvas\nuse store x.db", "2: no such file " + (dir_ / "x.db").string()},
      {"wait until scene x within -1 frames",
       "1: the bound is a whole number of frames or a number of seconds"},
      {"set store string K " + std::string(100000, '['),
       "1: lists and maps nest deeper than 64 levels"},
      {"ads fill nowhere.banner",
       "1: unknown ad network \"nowhere\" (admob, chartboost, facebook, startapp, orvex)"},
  };
  for (const Case& c : cases) {
    std::string file = write("bad.scn", c.script + "\n");
    // The whole text is compared, file and line included, so a case fails if the message is right
    // but the line is wrong.
    EXPECT_EQ(app::runScenarioFile(file, {}), file + ":" + c.message) << c.script;
  }
}

// Both scripts run in one process through one call. The first ends with K at 5 and limit at 1; the
// second must see 0 and the default 10, and a total of 0, whatever the first one did.
TEST_F(ScenarioTest, EachFileStartsOnAFreshStoreAndFreshStatics) {
  std::string first = write("first.scn", "use assets " + kFixtureAssets.string() +
                                             "\nload scene fixture\nset store int K 5\n"
                                             "set static ScenarioCounter.limit 1\n"
                                             "call Counter.increment\n");
  std::string second = write("second.scn",
                             "expect store int K 0\nexpect static ScenarioCounter.limit 10\n"
                             "expect static ScenarioCounter.total 0\n");
  std::ostringstream out;
  EXPECT_EQ(app::runScenarioFiles({first, second}, {}, out), 0) << out.str();
}

TEST_F(ScenarioTest, PathStepsResultsStaticCallsAndBlocksRun) {
  // Count reaches 14 like this: pressing the first Button in the panel makes it 1, so countPlus 2
  // gives 3. The refused press changes nothing, while "expect not refused" really presses Add and
  // makes it 2. The loops add 1, 2 and 3 twice each, which is 12 more. Rotations are compared as
  // angles, so 450 degrees matches 90, and 80 ~ 5 does not match because it is 10 degrees off.
  // After restart the store keeps 7, but the statics return to their defaults and no scene is
  // loaded.
  std::string failure = run(R"(expect field [ScenarioCounter].count 0
expect text Canvas/#0/#0 "0"
expect text "#1/#0/[Text]" "0"
expect exists {Player}
expect tag {Player} "Player"
expect position [SphereCollider] [0, 5, 0]
press Canvas/Panel/[Button]
expect result of call Counter.countPlus 2 3
expect result of call Counter:ScenarioCounter.isCounting false
expect result of call ScenarioCounter.addToTotal 5 2 11
call ScenarioCounter.addToTotal 1 1
expect static ScenarioCounter.total 12
expect refused press Canvas/Panel/Locked
expect not refused press Canvas/Panel/Add
rotate Ball [0, 90, 0]
expect rotation Ball [0, 450, 0]
expect not rotation Ball [0, 80, 0] ~ 5
expect scale Ball [1, 1, 1]
for N in [1, 2, 3]
  repeat 2
    call Counter.add $N
  end
  expect no log "pass $N"
end
expect field Counter.count 14
expect quality 0
expect no quit
expect no opened url "https://example.com"
set store int Kept 7
set static ScenarioCounter.limit 3
restart
expect store int Kept 7
expect static ScenarioCounter.limit 10
expect static ScenarioCounter.total 0
expect scene ""
)");
  EXPECT_EQ(failure, "");
}

TEST_F(ScenarioTest, NewExpectationsFailWithWhatTheySaw) {
  struct Case {
    std::string body;
    std::string message;
  };
  // A failure inside a block also names the pass. In the repeat case the first pass brings count
  // to 1 and succeeds; the second brings it to 2 and fails with "(pass 2 of 2)". In the for case
  // count is still 0 at the first value, hence "(X = 1)".
  const Case cases[] = {
      {"expect tag Truck \"Enemy\"", "expected tag of Truck \"Enemy\" got \"Player\""},
      {"expect rotation Ball [0, 10, 0]", "expected rotation of Ball [0, 10, 0] got [0, 0, 0]"},
      {"expect scale Ball [2, 2, 2]", "expected scale of Ball [2, 2, 2] got [1, 1, 1]"},
      {"expect result of call Counter.countPlus 1 5",
       "expected result of Counter.countPlus 5 got 1"},
      {"expect refused press Canvas/Panel/Add",
       "expected press Canvas/Panel/Add refused got pressed"},
      {"expect not refused press Canvas/Panel/Locked",
       "expected press Canvas/Panel/Locked not refused got press Canvas/Panel/Locked refused: it "
       "is not interactable"},
      {"expect speed Ball 1", "expected speed of Ball 1 got 0"},
      {"expect speed Counter 1", "Counter has no VehicleController or Rigidbody"},
      {"expect played Counter 1 time", "Counter has no AudioSource"},
      {"expect animator Counter open true", "Counter has no Animator"},
      {"expect quit", "expected quit got running"},
      {"expect ad event 3", "there is no AdManager"},
      {"expect field {Enemy}.count 1", "no object \"{Enemy}\""},
      {"expect exists Canvas/#9", "expected Canvas/#9 to exist got no such object"},
      {"for X in [1, 2]\nexpect field Counter.count $X\nend",
       "expected Counter.count 1 got 0 (X = 1)"},
      {"repeat 2\ncall Counter.increment\nexpect field Counter.count 1\nend",
       "expected Counter.count 1 got 2 (pass 2 of 2)"},
  };
  for (const Case& c : cases) {
    std::string failure = run(c.body + "\nexpect scene never\n");
    // The search starts after the path and its colon, so a ": " in the directory name cannot be
    // taken for the end of the line number. If the script passed, the text is empty and find
    // returns npos, which the ASSERT stops before substr uses it.
    std::size_t colon = failure.find(": ", (dir_ / "t.scn").string().size() + 1);
    ASSERT_NE(colon, std::string::npos) << failure;
    EXPECT_EQ(failure.substr(colon + 2), c.message) << c.body;
  }
}

TEST_F(ScenarioTest, NewFormsAreCheckedBeforeAnythingRuns) {
  struct Case {
    std::string script;
    std::string message;  // "LINE: message"
  };
  const Case cases[] = {
      {"expect field [Nope].count 1", "1: unknown component type \"Nope\" in an object path"},
      {"press Canvas/#99999999999999999999999",
       "1: a child index is #N, got #99999999999999999999999"},
      {"press Canvas//Add", "1: an object path has an empty step"},
      {"expect field Counter:ScenarioCounter.values[99999999999999999999] 1",
       "1: bad member path in Counter:ScenarioCounter.values[99999999999999999999]"},
      {"advance 1 frame\nrepeat 2\nadvance 1 frame", "2: the block has no end"},
      {"end", "1: end without repeat or for"},
      {"for X in 3\nend", "1: for takes a [list] of values, got 3"},
      {"for X in [1]\nuse store x.db\nend", "2: use cannot be inside a block"},
      {"for X in [\"a\"]\nadvance $X frames\nend",
       "2: expected a value (a number, true, false, null, \"text\", [list]), got a"},
      {"call ScenarioCounter.addToTotal 1", "1: addToTotal takes an int, an int"},
      {"call Counter:ScenarioCounter.add 1 2", "1: add takes at most one argument"},
      {"expect result of call Counter.countPlus", "1: the expected result is missing"},
      {"expect quality 1.5", "1: the quality level is an index or a \"name\", got 1.5"},
      {"expect played Counter 2 hours", "1: expected times|time, got hours"},
      {"ads duplicate click", "1: expected finish|skip|close|abort, got click"},
      {"restart now", "1: unexpected now at the end of the command"},
  };
  for (const Case& c : cases) {
    std::string file = write("bad.scn", c.script + "\n");
    EXPECT_EQ(app::runScenarioFile(file, {}), file + ":" + c.message) << c.script;
  }
}

// Nothing that is not a script with steps may pass: a pass there would hide
// a typo in a test list.
TEST_F(ScenarioTest, WhatIsNotAScriptWithStepsFails) {
  // The messages carry no line number because the problem is with the file as a whole. missing.scn
  // is never written, while the last two entries are written as this array is built. Blank lines
  // and comments do not count as steps.
  const std::pair<std::string, std::string> cases[] = {
      {(dir_ / "missing.scn").string(), "no such file"},
      {dir_.string(), "not a regular file"},
      {"/dev/null", "not a regular file"},
      {write("empty.scn", ""), "the script has no steps"},
      {write("comments.scn", "# only a comment\n\n"), "the script has no steps"},
  };
  for (const auto& [file, problem] : cases) {
    EXPECT_EQ(app::runScenarioFile(file, {}), file + ": " + problem);
    std::ostringstream out;
    // A file that cannot be run counts as failed in the summary run too, so it alone makes the
    // result 1.
    EXPECT_EQ(app::runScenarioFiles({file}, {}, out), 1) << out.str();
  }
}

}  // namespace
}  // namespace hs::test
