// libFuzzer target: the engine's data loaders on arbitrary bytes. The first
// byte picks the loader (0 a scene file built, 1 a data asset, 2 the ad
// settings, 3 a scene file loaded and played for a few frames); the rest is
// the file. Any outcome but success or a DataError is a fault: a crash, a
// sanitizer report, a hang or runaway memory.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "app/registration.h"
#include "platform/ads/simulation.h"
#include "platform/engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPlayed = 3;

struct Fixture {
  fs::path dir = fs::temp_directory_path() / ("hs_fuzz_data_" + std::to_string(getpid()));
  std::unique_ptr<hs::Engine> engine;

  Fixture() {
    hs::app::registerAllTypes();
    fs::create_directories(dir / "data");
    // The shipped assets, so that fuzzed scenes reach real prefabs and assets.
    engine = std::make_unique<hs::Engine>(
        hs::EngineConfig{.assetsDir = hs::defaultAssetsDirectory(), .dataDir = dir / "store"});
  }
  ~Fixture() {
    engine.reset();
    fs::remove_all(dir);
  }
};

Fixture& fixture() {
  static Fixture instance;
  return instance;
}

fs::path writeInput(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Fixture& f = fixture();
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0: {
        const fs::path file = writeInput(f.dir / "scene.json", bytes);
        f.engine->scenes().build(hs::SceneInfo{"fuzz", file.string(), -1});
        break;
      }
      case 3: {  // a scene that loads is also played for a few frames
        f.engine->scenes().loadSceneFileNow(writeInput(f.dir / "scene.json", bytes));
        for (int frame = 0; frame < kFramesPlayed; ++frame)
          f.engine->frame();
        break;
      }
      case 1: {
        writeInput(f.dir / "data" / "asset.json", bytes);
        hs::Assets(f.dir).load("data/asset.json");
        break;
      }
      default:
        hs::ads::loadAdConfig(writeInput(f.dir / "ads.json", bytes));
    }
  } catch (const hs::DataError&) {
    // Bad data, refused with a message: what the loaders promise.
  }
  return 0;
}
