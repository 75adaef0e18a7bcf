// `haulstrike play`: the game, windowed on a desktop or headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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
};

int runPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hs::app
