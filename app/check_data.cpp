#include "app/check_data.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "app/registration.h"
#include "platform/ads/simulation.h"
#include "platform/engine.h"

namespace hs::app {

namespace {

// Asks every component of a built scene for authored-data faults.
void collectProblems(const GameObject& object, std::vector<std::string>& problems) {
  for (const auto& component : object.components()) {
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

bool isWarning(const std::string& problem) {
  return problem.find(": warning: ") != std::string::npos;
}

}  // namespace

int runCheckData(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  registerAllTypes();
  std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                  ("haulstrike-check-data-" + std::to_string(::getpid()));
  int status = 0;
  try {
    Engine engine(EngineConfig{.assetsDir = assetsDir, .dataDir = scratch});
    engine.scenes().loadBuildList();
    std::size_t scenes = 0, assets = 0, warnings = 0;
    for (const SceneInfo& info : engine.scenes().buildList()) {
      std::unique_ptr<Scene> scene = engine.scenes().build(info);
      std::vector<std::string> problems;
      for (const auto& root : scene->roots())
        collectProblems(*root, problems);
      for (const std::string& problem : problems) {
        if (!isWarning(problem)) throw DataError(info.path + ": " + problem);
        out << "check-data: " << info.path << ": " << problem << "\n";
        ++warnings;
      }
      ++scenes;
    }
    std::filesystem::path dataDir = assetsDir / "data";
    if (std::filesystem::is_directory(dataDir))
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
          engine.assets().load(std::filesystem::relative(entry.path(), assetsDir).string());
          ++assets;
        }
    ads::loadAdConfig(assetsDir / "ads.json");
    out << "check-data: " << scenes << " scenes and " << assets << " data assets are well-formed";
    if (warnings) out << " (" << warnings << " warnings)";
    out << "\n";
  } catch (const DataError& e) {
    err << "check-data: " << e.what() << "\n";
    status = 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}

}  // namespace hs::app
