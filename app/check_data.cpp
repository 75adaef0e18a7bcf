/*
 * Runs the whole check inside one try block, where a thrown error becomes one line on `err` and
 * exit code 1. Each scene is built, its object tree is walked for what the components report, and
 * the banner faults join the same list. That list is then read in order: warnings are printed and
 * counted, while the first entry that is not a warning is thrown. JSON data and the ad settings
 * are loaded only after the scenes have passed.
 */
#include "app/check_data.h"

#include <string>
#include <vector>

#include "app/banner_strip.h"
#include "app/registration.h"
#include "app/temp_dir.h"
#include "platform/ads/simulation.h"
#include "platform/engine.h"

namespace hs::app {

namespace {

// Asks every component of a built scene for authored-data faults.
void collectProblems(const GameObject& object, std::vector<std::string>& problems) {
  // An object's own components report before its children, so the first fault thrown is the one
  // nearest the root on its branch.
  for (const auto& component : object.components()) {
    // A fresh list per component lets the loop below put this object's path and component type on
    // these problems alone.
    std::vector<std::string> found;
    component->checkData(found);
    for (std::string& problem : found)
      problems.push_back(object.path() + ": " +
                         (component->type() ? component->type()->name : std::string("component")) +
                         ": " + problem);
  }
  for (const auto& child : object.children())
    collectProblems(*child, problems);
}

// A component marks a warning by starting its text with "warning: ". Once prefixed it reads like
// "Panel/Label: Text: warning: ...", which holds the marker; banner problems lack it and so count
// as faults.
bool isWarning(const std::string& problem) {
  return problem.find(": warning: ") != std::string::npos;
}

}  // namespace

int runCheckData(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  registerAllTypes();
  try {
    // Declared before the engine, so it is destroyed after it, and the check works on an empty
    // store instead of the player's settings.
    TempDir scratch("haulstrike-check-data-");
    Engine engine(EngineConfig{.assetsDir = assetsDir, .dataDir = scratch.path()});
    engine.scenes().loadBuildList();
    std::size_t scenes = 0, assets = 0, warnings = 0;
    for (const SceneInfo& info : engine.scenes().buildList()) {
      std::unique_ptr<Scene> scene = engine.scenes().build(info);
      std::vector<std::string> problems;
      for (const auto& root : scene->roots())
        collectProblems(*root, problems);
      for (std::string& problem : bannerStripProblems(*scene))
        problems.push_back(std::move(problem));
      for (const std::string& problem : problems) {
        if (!isWarning(problem)) throw DataError(info.path + ": " + problem);
        out << "check-data: " << info.path << ": " << problem << "\n";
        ++warnings;
      }
      ++scenes;
    }
    std::filesystem::path dataDir = assetsDir / "data";
    // A missing data directory is no fault: the asset count stays 0.
    if (std::filesystem::is_directory(dataDir))
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
          // Assets are named relative to the assets directory, as in "data/x.json".
          engine.assets().load(std::filesystem::relative(entry.path(), assetsDir).string());
          ++assets;
        }
    // Loaded only to provoke its errors; the result is dropped.
    ads::loadAdConfig(assetsDir / "ads.json");
    out << "check-data: " << scenes << " scenes and " << assets << " data assets are well-formed";
    if (warnings) out << " (" << warnings << " warnings)";
    out << "\n";
    return 0;
  } catch (const std::runtime_error& e) {  // bad data, or no scratch store to work in
    err << "check-data: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace hs::app
