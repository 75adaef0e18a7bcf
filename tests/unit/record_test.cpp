// Recordings: the file round-trips, bad files are refused with their line,
// a session becomes a scenario script, and the state hash sees every change.
#include <gtest/gtest.h>

#include <fstream>

#include "app/record/recording.h"
#include "app/record/state_hash.h"
#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

// Frames 0, 1 and 4 are plain, frame 2 carries two inputs, and frame 3 lasts 0.05 seconds instead
// of the usual 1/60. The store holds one int, one float and one string.
app::Recording sample() {
  app::Recording r;
  r.seed = 7;
  r.scene = "splash";
  r.headless = true;
  r.frameTime = 1.0f / 60.0f;
  r.adSettings = {"facebook.fillRate=0"};
  r.store = {{"PLAYER_CASH", 2500}, {"Volume", 0.5f}, {"Name", std::string("two words")}};
  r.frames.assign(5, app::RecordedFrame{r.frameTime, {}});
  r.frames[2].inputs = {"press Canvas/Play", "set key \"left alt\" down"};
  r.frames[3].seconds = 0.05f;
  r.endScene = "shop";
  r.endHash = 0x0123456789abcdefULL;
  return r;
}

class RecordTest : public EngineTest {
 protected:
  // This initializer runs in the constructor, before SetUp, so dir_ must already hold its path by
  // then; base class members are constructed first.
  std::filesystem::path file_ = dir_ / "session.jsonl";
};

TEST_F(RecordTest, RecordingRoundTrips) {
  app::Recording written = sample();
  app::writeRecording(written, file_);
  app::Recording read = app::readRecording(file_);
  EXPECT_EQ(read.seed, 7u);
  EXPECT_EQ(read.scene, "splash");
  EXPECT_EQ(read.adSettings, written.adSettings);
  ASSERT_EQ(read.store.size(), 3u);
  EXPECT_EQ(std::get<float>(read.store[1].value), 0.5f);
  EXPECT_EQ(std::get<std::string>(read.store[2].value), "two words");
  ASSERT_EQ(read.frames.size(), 5u);
  EXPECT_EQ(read.frames[2].inputs, written.frames[2].inputs);
  // 0.05 has no exact binary form, so exact equality requires the file to keep enough digits to
  // restore the same float.
  EXPECT_EQ(read.frames[3].seconds, 0.05f);
  EXPECT_EQ(read.frames[4].seconds, written.frameTime);
  EXPECT_EQ(read.endScene, "shop");
  EXPECT_EQ(read.endHash, written.endHash);
}

TEST_F(RecordTest, BadRecordingsNameTheirLine) {
  std::string header = R"({"haulstrike recording":1,"seed":1,"scene":"s","headless":true,)"
                       R"("autoplay":false,"frameTime":0.02,"ads":[],"store":[]})";
  const std::pair<std::string, std::string> cases[] = {
      {"{}", ":1: not a haulstrike recording (version 1)"},
      {R"({"haulstrike recording":1})", ":1: \"seed\" is missing"},
      {header + "\n{\"frame\":\"one\"}\n", ":2: \"frame\" has a value of the wrong kind"},
      {header + "\n{\"frame\":3}\n{\"frame\":1}\n", ":3: frames are out of order"},
      {header + "\n{\"frame\":0,\"seconds\":-1}\n", ":2: bad seconds"},
      {header + "\n{\"end\":2,\"hash\":\"xyz\"}\n", ":2: bad hash"},
      {header + "\n{\"end\":1}\n{\"frame\":4}\n", ":3: lines after the end"},
      {header + "\n{\"frame\":0}\n", ": the recording has no end line (cut short?)"},
  };
  for (const auto& [text, message] : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // readRecording opens the file. Opening it also drops the text of the previous case.
    std::ofstream(file_) << text;
    try {
      app::readRecording(file_);
      ADD_FAILURE() << text;
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), file_.string() + message) << text;
    }
  }
}

TEST_F(RecordTest, SessionBecomesAScenario) {
  // Plain frames are merged: 0 and 1 become "advance 2 frames". The inputs of frame 2 come before
  // its own "advance 1 frame", since they must be in place when that frame runs. Frame 3 sets
  // 0.05, and frame 4 has to set the usual time again.
  EXPECT_EQ(app::recordingAsScenario(sample()),
            "# A recorded session (seed 7, 5 frames from \"splash\").\n"
            "use seed 7\n"
            "set store int \"PLAYER_CASH\" 2500\n"
            "set store float \"Volume\" 0.5\n"
            "set store string \"Name\" \"two words\"\n"
            "ads set facebook.fillRate=0\n"
            "load scene \"splash\"\n"
            "set frame time 0.016666668\n"
            "advance 2 frames\n"
            "press Canvas/Play\n"
            "set key \"left alt\" down\n"
            "advance 1 frame\n"
            "set frame time 0.05\n"
            "advance 1 frame\n"
            "set frame time 0.016666668\n"
            "advance 1 frame\n"
            "expect scene \"shop\"\n");
}

TEST_F(RecordTest, StateHashSeesStoreObjectsAndTime) {
  GameObject& crate = engine_->createObject("Crate");
  std::uint64_t start = app::stateHash(*engine_);
  EXPECT_EQ(app::stateHash(*engine_), start);
  EXPECT_EQ(app::hashText(start).size(), 16u);
  // Each hash is compared with the one just before it, so each change must show by itself, even a
  // move of a millionth of a unit.
  crate.transform().setPosition({0, 1e-6f, 0});
  std::uint64_t moved = app::stateHash(*engine_);
  EXPECT_NE(moved, start);
  engine_->store().setInt("K", 1);
  std::uint64_t stored = app::stateHash(*engine_);
  EXPECT_NE(stored, moved);
  run(1);
  EXPECT_NE(app::stateHash(*engine_), stored);
}

}  // namespace
}  // namespace hs::test
