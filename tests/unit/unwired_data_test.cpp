// check-data on a level scene: what the level must wire and leaves empty fails
// the check with a message naming the object, the component and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/check_data.h"
#include "engine_test_support.h"

namespace {

void writeText(const std::filesystem::path& path, const std::string& text) {
  // Creates the missing folders first, so callers can write the asset files in whatever order they
  // like.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// check-data's error output for a scene holding `objects`, with a controller
// whose one state ends by calling "ActionOff".
std::string checkScene(const std::string& name, const std::string& objects) {
  const std::filesystem::path assets = hs::test::freshTempDir(name);
  // The check starts from this list, so the scene path here must match the file written last in
  // this function.
  writeText(assets / "build.json", R"({"scenes": [{"name": "Main", "path": "scenes/Main.json"}]})");
  // The event sits at time 1, the very end of a state of length 1. ActionOff is the only operation
  // this controller calls, which matters to the levelCompletion case below.
  writeText(assets / "animators/intro.json", R"({"type": "AnimatorController", "fields": {
      "defaultState": "fly", "states": [{"name": "fly", "length": 1,
      "events": [{"time": 1, "op": "ActionOff"}]}]}})");
  writeText(assets / "audio/tick.json",
            R"({"type": "AudioClip", "fields": {"frequency": 440, "duration": 0.1}})");
  // The text is pasted between the array brackets, so `objects` must be one or more JSON objects
  // separated by commas, without brackets of its own.
  writeText(assets / "scenes/Main.json", R"({"scene": "Main", "objects": [)" + objects + "]}");
  std::ostringstream out, err;
  const int status = hs::app::runCheckData(assets, out, err);
  // An empty result means the check passed. Anything on the error stream is dropped in that case,
  // and the normal output is never returned.
  return status == 0 ? std::string() : err.str();
}

TEST(UnwiredData, EmptyReferencesAndEndlessSequencesFailTheCheck) {
  // Each scene leaves one thing open. The levelCompletion case does have a controller, but it
  // calls only ActionOff, so an event of the wrong name does not count as an end. In the Clock
  // case the tickSound reference itself resolves; what is missing is the clip on the AudioSource
  // it points to.
  const struct {
    const char* objects;
    const char* message;
  } cases[] = {
      {R"({"name": "Menu", "components": [{"type": "Button"}]})",
       "Menu: Button: onClick is empty: the button does nothing"},
      {R"({"name": "Door", "components": [{"type": "Animator"}]})",
       "Door: Animator: controller is not set: the animator never plays"},
      {R"({"id": "intro", "name": "Intro", "components": [
          {"type": "offAction", "vehicleCamera": "intro"}]})",
       "Intro: offAction: this sequence (Intro) never calls ActionOff: the sequence has no end"},
      {R"({"id": "end", "name": "End", "components": [
          {"type": "Animator", "controller": "animators/intro.json"},
          {"type": "levelCompletion", "vehicleCamera": "end", "levelEndingCamera": "end"}]})",
       "never calls levelComplete: the sequence has no end"},
      {R"({"id": "clock", "name": "Clock", "components": [
          {"type": "TimeManager", "timeText": {"ref": "clock", "component": "Text"},
           "tickSound": {"ref": "clock", "component": "AudioSource"}},
          {"type": "Text"}, {"type": "AudioSource"}]})",
       "Clock: TimeManager: tickSound has no clip: it can never sound"},
      {R"({"name": "Level", "components": [{"type": "GameManager"}]})",
       "Level: GameManager: mAudioSource is not set in the scene"},
  };
  for (const auto& c : cases) {
    const std::string found = checkScene("unwired", c.objects);
    // Looks for the message within the whole output, so a scene may report other problems too
    // without failing the test.
    EXPECT_NE(found.find(c.message), std::string::npos) << c.objects << "\n" << found;
  }
}

TEST(UnwiredData, AWiredSequenceAndSoundPass) {
  // The Intro and Clock scenes from above with the gaps closed: the animator's controller calls
  // ActionOff, and the AudioSource has a clip. The empty result shows that the check does not
  // complain about correct wiring.
  EXPECT_EQ(checkScene("wired", R"(
      {"id": "intro", "name": "Intro", "components": [
          {"type": "Animator", "controller": "animators/intro.json"},
          {"type": "offAction", "vehicleCamera": "intro"}]},
      {"id": "clock", "name": "Clock", "components": [
          {"type": "TimeManager", "timeText": {"ref": "clock", "component": "Text"},
           "tickSound": {"ref": "clock", "component": "AudioSource"}},
          {"type": "Text"}, {"type": "AudioSource", "clip": "audio/tick.json"}]})"),
            "");
}

}  // namespace
