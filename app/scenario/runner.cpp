/*
 * Runs scenario files one after another, each on a fresh engine with its own temporary data
 * directory, and reports a line per file. runScenarioFile reads and parses the whole script before
 * runScript builds a session and executes the steps in order. Failures travel as text that starts
 * with the file name, and an empty string means the scenario passed, so every error path has to
 * return something non-empty.
 */
#include "app/scenario/runner.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <variant>

#include "app/scenario/script.h"
#include "app/scenario/targets.h"
#include "app/temp_dir.h"

namespace hs::app {

namespace {

using scenario::Failure;
using scenario::Script;
using scenario::ScriptError;
using scenario::Session;
using scenario::SessionSetup;

// The script's text, or why there is none. A directory or a device is not a
// script: read as one it would pass as empty, or never end.
std::variant<std::string, std::string_view> readFile(const std::string& file) {
  // With an error code, status() reports a problem through its result instead of throwing.
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return std::string_view("no such file");
  if (!std::filesystem::is_regular_file(status)) return std::string_view("not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string_view("cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

EngineConfig engineConfig(const Script& script, const ScenarioOptions& options,
                          const std::filesystem::path& dataDir) {
  EngineConfig config;
  // The script's own directory wins over the one in the options, and the default applies when
  // neither is given.
  config.assetsDir = script.assetsDir            ? *script.assetsDir
                     : options.assetsDir.empty() ? defaultAssetsDirectory()
                                                 : options.assetsDir;
  config.dataDir = dataDir;
  config.headless = true;
  config.frameTime = options.frameTime;
  // Without a seed in the script each run uses 1, so repeated runs start from the same seed.
  config.seed = script.seed.value_or(1);
  return config;
}

// Runs the parsed steps on a fresh engine; returns the failure, "" when all passed.
std::string runScript(const std::string& file, const Script& script,
                      const ScenarioOptions& options) {
  // Declared before the session and so destroyed after it: the directory has to outlast the engine
  // that uses it.
  TempDir temp("hs_scenario_");
  std::filesystem::path dataDir = temp.path() / "data";
  std::filesystem::create_directories(dataDir);
  // The store has to be in place before the session is built on dataDir. A failed copy throws past
  // this function and is reported by runScenarioFile.
  if (script.storeFile) std::filesystem::copy_file(*script.storeFile, Store::fileIn(dataDir));
  // Optional, so that construction has its own try block while the session lives on through the
  // loop.
  std::optional<Session> session;
  try {
    session.emplace(SessionSetup{.engine = engineConfig(script, options, dataDir),
                                 .directory = std::filesystem::path(file).parent_path(),
                                 .frameTime = options.frameTime,
                                 .logEcho = options.logEcho,
                                 .window = options.window});
  } catch (const DataError& e) {
    return file + ": " + e.what();
  }
  // The first step that fails ends the run. A Failure reads "file:12: reason"; any other exception
  // gets "error: " before its text.
  for (const scenario::Step& step : script.steps) {
    try {
      step.run(*session);
    } catch (const Failure& failure) {
      return file + ":" + std::to_string(step.line) + ": " + failure.what();
    } catch (const std::exception& e) {
      return file + ":" + std::to_string(step.line) + ": error: " + e.what();
    }
  }
  return {};
}

}  // namespace

std::string runScenarioFile(const std::string& file, const ScenarioOptions& options) {
  Session::prepareProcess();
  auto text = readFile(file);
  if (auto* problem = std::get_if<std::string_view>(&text))
    return file + ": " + std::string(*problem);
  try {
    Script script = scenario::parseScript(std::get<std::string>(text),
                                          std::filesystem::path(file).parent_path());
    // With no steps the loop in runScript would find nothing wrong and the file would count as
    // passed.
    if (script.steps.empty()) return file + ": the script has no steps";
    return runScript(file, script, options);
  } catch (const ScriptError& e) {
    return file + ":" + std::to_string(e.line()) + ": " + e.what();
  } catch (const std::exception& e) {
    return file + ": error: " + e.what();
  }
}

// Returns a process-style status: 0 when nothing failed, which includes an empty list, else 1.
int runScenarioFiles(const std::vector<std::string>& files, const ScenarioOptions& options,
                     std::ostream& out) {
  int passed = 0, failed = 0;
  for (const std::string& file : files) {
    std::string failure = runScenarioFile(file, options);
    if (failure.empty()) {
      out << "PASS " << file << "\n";
      ++passed;
    } else {
      out << failure << "\n";
      ++failed;
    }
    // Flushed per file, so finished results are visible while a later scenario still runs or if it
    // brings the process down.
    out.flush();
  }
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace hs::app
