// `haulstrike run-scenario FILE…`: runs scenario scripts, headless or in a
// window, each on a fresh engine and a fresh temporary saved-settings store (docs/scenarios.md).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hs::app {

namespace scenario {
class ScenarioWindow;
}

struct ScenarioOptions {
  // Print the game's log (to stderr) as it runs.
  bool logEcho = false;
  // Frame length in seconds until a script sets its own.
  float frameTime = 1.0f / 60.0f;
  // The game's assets; empty: ./assets when it holds build.json, else the source tree's.
  std::filesystem::path assetsDir;
  // `--windowed`: the window every file draws its frames into; null runs headless.
  scenario::ScenarioWindow* window = nullptr;
};

// Runs one file: "" when it passed, else its failure line "FILE:LINE: …".
std::string runScenarioFile(const std::string& file, const ScenarioOptions& options);

// Runs every file and prints one line per file ("PASS FILE" or the failure),
// then "N passed, N failed". Returns 0 when all passed, else 1.
int runScenarioFiles(const std::vector<std::string>& files, const ScenarioOptions& options,
                     std::ostream& out);

}  // namespace hs::app
