// The desktop renderer drawing the heaviest driving level of the Main scene
// (the one with the most triangles in view) at 1280×720 on a hidden window:
// shadow pass, sky, lit meshes and particles, each frame finished on the
// graphics side before the clock stops. Reported: the median frame time, the
// draw calls and triangles of one frame, and the ratio to a frame that draws
// only the sky, measured in the same run. Needs a display: `make bench` runs it
// under xvfb-run when there is none (Mesa's software renderer).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/registration.h"
#include "bench/ratio_reporter.h"
#include "bench/scratch.h"
#include "game/driving/game_manager.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/engine.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLevels = 10;
constexpr int kFrames = 300;
constexpr double kTargetMedianMilliseconds = 8;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// The window, its renderer and the engines drawn, made once for the program.
struct Stage {
  hs::desktop::HiddenGlWindow window{kWidth, kHeight};
  std::ostringstream errors;
  std::unique_ptr<hs::Engine> level;
  std::unique_ptr<hs::Engine> skyOnly;
  std::unique_ptr<hs::desktop::TextureCache> textures;
  std::unique_ptr<hs::desktop::SceneRenderer> renderer;
  int heaviestLevel = 0;

  Stage() {
    skyOnly = makeEngine("sky");
    hs::GameObject& eye = skyOnly->createObject("Camera");
    eye.addComponent<hs::Camera>();
    textures = std::make_unique<hs::desktop::TextureCache>(skyOnly->assets(), errors);
    renderer = std::make_unique<hs::desktop::SceneRenderer>(*textures);
    std::size_t most = 0;
    for (int level = 0; level < kLevels; ++level) {
      auto engine = startLevel(level);
      std::size_t triangles = draw(*engine).triangles;
      if (triangles > most) {
        most = triangles;
        heaviestLevel = level;
      }
    }
    level = startLevel(heaviestLevel);
    eye.transform().setPosition(hs::Camera::current(*level)->transform().position());
    eye.transform().setRotation(hs::Camera::current(*level)->transform().rotation());
  }

  static std::unique_ptr<hs::Engine> makeEngine(const char* store) {
    return std::make_unique<hs::Engine>(
        hs::EngineConfig{.dataDir = hs::bench::scratchDirectory() / store});
  }

  // The Main scene on `level`, briefing dismissed and a second driven.
  static std::unique_ptr<hs::Engine> startLevel(int level) {
    auto engine = makeEngine(("level" + std::to_string(level)).c_str());
    hs::game::PlayerPositionManager::currentLevel = level;
    hs::game::TruckSwitchManager::SELECTED_TRUCK = 0;
    engine->scenes().loadBuildList();
    engine->scenes().loadSceneNow(*engine->scenes().findInBuildList("Main"));
    for (int i = 0; i < 30; ++i)
      engine->frame();
    if (auto* manager = hs::game::GameManager::instance.get()) manager->readForGame();
    for (int i = 0; i < 60; ++i)
      engine->frame();
    return engine;
  }

  hs::desktop::RenderStats draw(const hs::Engine& engine) {
    hs::desktop::RenderStats stats = renderer->draw(engine, kWidth, kHeight);
    glFinish();
    return stats;
  }
};

Stage& stage() {
  static Stage instance;
  return instance;
}

void measure(benchmark::State& state, const hs::Engine& engine) {
  std::vector<double> times;
  hs::desktop::RenderStats stats;
  for (auto _ : state) {
    const auto begin = Clock::now();
    stats = stage().draw(engine);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    stage().window.swap();
  }
  state.counters["median_ms"] = median(times);
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}

void BM_RenderHeaviestLevel(benchmark::State& state) {
  measure(state, *stage().level);
  state.counters["level"] = stage().heaviestLevel;
}
BENCHMARK(BM_RenderHeaviestLevel)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BM_RenderSkyOnly(benchmark::State& state) {
  measure(state, *stage().skyOnly);
}
BENCHMARK(BM_RenderSkyOnly)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

// Keeps each benchmark's counters for the summary.
class RenderReporter : public hs::bench::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      for (const auto& [name, counter] : run.counters)
        counters_[run.run_name.function_name][name] = counter.value;
    RatioReporter::ReportRuns(runs);
  }

  void printSummary() const {
    double frame = value("BM_RenderHeaviestLevel", "median_ms");
    double sky = value("BM_RenderSkyOnly", "median_ms");
    if (frame <= 0) return;
    std::cout << fmt::format("render median frame (level {}): {:.2f} ms (target <= {} ms, {})\n",
                             value("BM_RenderHeaviestLevel", "level"), frame,
                             kTargetMedianMilliseconds,
                             frame <= kTargetMedianMilliseconds ? "met" : "MISSED");
    std::cout << fmt::format("draw calls: {}, triangles: {}\n",
                             value("BM_RenderHeaviestLevel", "draw_calls"),
                             value("BM_RenderHeaviestLevel", "triangles"));
    if (sky > 0)
      std::cout << fmt::format("ratio to the sky-only frame: {:.1f}x ({:.2f} ms sky only)\n",
                               frame / sky, sky);
  }

 private:
  double value(const std::string& benchmark, const std::string& counter) const {
    auto run = counters_.find(benchmark);
    if (run == counters_.end()) return 0;
    auto found = run->second.find(counter);
    return found == run->second.end() ? 0 : found->second;
  }
  std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace

int main(int argc, char** argv) {
  hs::app::registerAllTypes();
  try {
    stage();
  } catch (const std::runtime_error& e) {
    std::cerr << "bench_render: " << e.what() << "\n";
    return 1;
  }
  RenderReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [&] { reporter.printSummary(); });
}
