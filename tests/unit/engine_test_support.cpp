/*
 * Gives each engine test its own engine on a new temporary directory. The directory comes first
 * and Recorder is registered before the engine is built; at the end the engine goes before its
 * files.
 */
#include "tests/unit/engine_test_support.h"

#include <fstream>
#include <random>

namespace hs::test {

std::filesystem::path freshTempDir(const std::string& name) {
  // The random suffix keeps test processes running side by side apart.
  std::random_device device;
  auto dir = std::filesystem::temp_directory_path() /
             ("haulstrike-" + name + "-" + std::to_string(device()));
  std::filesystem::create_directories(dir);
  return dir;
}

EngineTest::EngineTest() : dir_(freshTempDir("unit")) {
  TypeRegistry::global().component<Recorder>("Recorder");
  engine_ = std::make_unique<Engine>(EngineConfig{.assetsDir = dir_, .dataDir = dir_ / "data"});
}

EngineTest::~EngineTest() {
  engine_.reset();
  Recorder::journal = nullptr;
  std::error_code ignored;
  // With an error_code a failed removal cannot throw out of the destructor.
  std::filesystem::remove_all(dir_, ignored);
}

void EngineTest::run(int frames) {
  for (int i = 0; i < frames; ++i)
    engine_->frame();
}

std::filesystem::path EngineTest::writeFile(const std::string& name, const std::string& text) {
  auto path = dir_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
  return path;
}

}  // namespace hs::test
