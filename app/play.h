// `haulstrike play`: the game, windowed on a desktop or headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/temp_dir.h"
#include "platform/desktop/window_size.h"

namespace hs {
class Engine;
struct SceneInfo;
}  // namespace hs

namespace hs::app {

struct PlayOptions {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  bool headless = false;
  bool autoplay = false;  // the bot plays the whole campaign (docs/autoplay.md)
  long long frames = -1;  // frames to run; -1: until the campaign ends, or 3600 headless
  std::string scene;      // start here instead of build index 0
  float frameTime = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  bool log = false;
  std::vector<std::string> adOverrides;  // --ad KEY=VALUE, applied before the engine starts
  bool adReport = false;                 // print the ad report at exit
  WindowSize window;                     // --window WIDTHxHEIGHT
  // Recording and replay (app/record/session_play.h, docs/automation.md).
  std::filesystem::path recordFile;          // --record FILE
  std::filesystem::path recordScenarioFile;  // --record-scenario FILE
  std::filesystem::path replayFile;          // --replay FILE
  long long stateHashEvery = -1;             // --state-hash [N]: -1 off, 0 at the end only
  std::string automation;                    // --automation stdio|127.0.0.1:PORT

  // Whether the session is recorded, replayed, hashed or driven from outside.
  bool driven() const {
    return !recordFile.empty() || !recordScenarioFile.empty() || !replayFile.empty() ||
           stateHashEvery >= 0 || !automation.empty();
  }
};

// Headless frames when --frames does not say.
inline constexpr long long kDefaultHeadlessFrames = 60 * 60;
// A level or mission the bot has not ended in this much game time is given up.
inline constexpr double kAutoplayGoalSeconds = 900;

int runPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

// A fresh store for the bot, thrown away with the TempDir, so the player's own
// progress is never touched. It needs no disk: it lives in memory (/dev/shm)
// where the system has that, else in the temporary directory.
std::unique_ptr<TempDir> throwawayStore();

// Build index 0, or the scene `name`; nullptr when no scene has that name.
// Loads the build list first.
const SceneInfo* firstScene(Engine& engine, const std::string& name);
// The build list's scene names, comma-separated.
std::string sceneNames(const std::vector<SceneInfo>& scenes);

}  // namespace hs::app
