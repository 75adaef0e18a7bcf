#include "app/scenario/runner.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/registration.h"
#include "app/scenario/fixture_components.h"
#include "app/scenario/script.h"
#include "app/scenario/targets.h"
#include "app/temp_dir.h"

namespace hs::app {

namespace {

using scenario::Failure;
using scenario::Script;
using scenario::ScriptError;
using scenario::Session;

// For restoring static fields, whose saved values hold no references.
struct NoReferences : RefResolver {
  GameObject* object(const std::string&) override { return nullptr; }
  Asset* asset(const std::string&) override { return nullptr; }
};

// Registers every type once and remembers the static fields as they were
// before any script ran, so that each file starts from them.
const std::vector<scenario::StaticSnapshot>& pristineStatics() {
  static const std::vector<scenario::StaticSnapshot> snapshot = [] {
    registerAllTypes();
    scenario::registerFixtureComponents(TypeRegistry::global());
    return scenario::snapshotStatics();
  }();
  return snapshot;
}

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

EngineConfig engineConfig(const Script& script, const ScenarioOptions& options,
                          const std::filesystem::path& dataDir) {
  EngineConfig config;
  config.assetsDir = script.assetsDir            ? *script.assetsDir
                     : options.assetsDir.empty() ? defaultAssetsDirectory()
                                                 : options.assetsDir;
  config.dataDir = dataDir;
  config.headless = true;
  config.frameTime = options.frameTime;
  return config;
}

// Runs the parsed steps on a fresh engine; returns the failure, "" when all passed.
std::string runScript(const std::string& file, const Script& script,
                      const ScenarioOptions& options) {
  TempDir temp("hs_scenario_");
  std::filesystem::path dataDir = temp.path() / "data";
  std::filesystem::create_directories(dataDir);
  if (script.storeFile) std::filesystem::copy_file(*script.storeFile, Store::fileIn(dataDir));
  NoReferences noReferences;
  scenario::restoreStatics(pristineStatics(), noReferences);

  Engine engine(engineConfig(script, options, dataDir));
  engine.log().setEcho(options.logEcho);
  if (std::filesystem::exists(engine.assets().root() / "build.json")) {
    try {
      engine.scenes().loadBuildList();
    } catch (const DataError& e) {
      return file + ": " + e.what();
    }
  }
  Session session(engine, std::filesystem::path(file).parent_path(), options.frameTime,
                  options.window);
  for (const scenario::Step& step : script.steps) {
    try {
      step.run(session);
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
  pristineStatics();
  std::optional<std::string> text = readFile(file);
  if (!text) return file + ": cannot read the file";
  try {
    Script script = scenario::parseScript(*text, std::filesystem::path(file).parent_path());
    return runScript(file, script, options);
  } catch (const ScriptError& e) {
    return file + ":" + std::to_string(e.line()) + ": " + e.what();
  } catch (const std::exception& e) {
    return file + ": error: " + e.what();
  }
}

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
    out.flush();
  }
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace hs::app
