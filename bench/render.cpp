// The desktop renderer drawing the heaviest driving level of the Main scene
// (the one whose frame takes longest to draw) at 1280×720 on a hidden window:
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
// Frames drawn of each level to find the heaviest.
constexpr int kTrialFrames = 9;
constexpr double kTargetMedianMilliseconds = 8;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// An engine with the renderer that draws it: the renderer caches the engine's
// meshes and pictures, so it must not outlive the engine nor serve another.
struct Drawn {
  std::unique_ptr<hs::Engine> engine;
  std::unique_ptr<hs::desktop::TextureCache> textures;
  std::unique_ptr<hs::desktop::SceneRenderer> renderer;

  Drawn(std::unique_ptr<hs::Engine> drawn, std::ostream& errors)
      : engine(std::move(drawn)),
        textures(std::make_unique<hs::desktop::TextureCache>(engine->assets(), errors)),
        renderer(std::make_unique<hs::desktop::SceneRenderer>(*textures)) {}

  // Draws a frame and waits for it; returns how long it took in milliseconds.
  double timedDraw(hs::desktop::RenderStats& stats) const {
    const auto begin = Clock::now();
    stats = renderer->draw(*engine, kWidth, kHeight);
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  }

  double medianFrameTime(int frames) const {
    std::vector<double> times;
    hs::desktop::RenderStats stats;
    for (int frame = 0; frame < frames; ++frame)
      times.push_back(timedDraw(stats));
    return median(times);
  }
};

// The window and the engines drawn, made once for the program.
struct Stage {
  hs::desktop::HiddenGlWindow window{kWidth, kHeight};
  std::ostringstream errors;
  std::unique_ptr<Drawn> level;
  std::unique_ptr<Drawn> skyOnly;
  int heaviestLevel = 0;

  Stage() {
    double slowest = 0;
    for (int index = 0; index < kLevels; ++index) {
      double time = Drawn(startLevel(index), errors).medianFrameTime(kTrialFrames);
      if (time > slowest) {
        slowest = time;
        heaviestLevel = index;
      }
    }
    level = std::make_unique<Drawn>(startLevel(heaviestLevel), errors);
    skyOnly = std::make_unique<Drawn>(makeEngine("sky"), errors);
    hs::GameObject& eye = skyOnly->engine->createObject("Camera");
    eye.addComponent<hs::Camera>();
    const hs::Transform& levelEye = hs::Camera::current(*level->engine)->transform();
    eye.transform().setPosition(levelEye.position());
    eye.transform().setRotation(levelEye.rotation());
  }

  static std::unique_ptr<hs::Engine> makeEngine(const std::string& store) {
    return std::make_unique<hs::Engine>(
        hs::EngineConfig{.dataDir = hs::bench::scratchDirectory() / store});
  }

  // The Main scene on level `index` (from 0), briefing dismissed and a second
  // driven: its intro is flying over the level.
  static std::unique_ptr<hs::Engine> startLevel(int index) {
    auto engine = makeEngine("level" + std::to_string(index));
    hs::game::PlayerPositionManager::currentLevel = index;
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
};

Stage& stage() {
  static Stage instance;
  return instance;
}

void measure(benchmark::State& state, const Drawn& drawn) {
  std::vector<double> times;
  hs::desktop::RenderStats stats;
  for (auto _ : state) {
    times.push_back(drawn.timedDraw(stats));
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
                             value("BM_RenderHeaviestLevel", "level") + 1, frame,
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
