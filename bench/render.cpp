// The desktop renderer drawing the heaviest driving level of the Main scene and
// the heaviest commando mission (each the one whose frame takes longest to
// draw) at 1280×720 on a hidden window: shadow pass, sky, lit meshes and
// particles, each frame finished on the graphics side before the clock stops.
// Reported for each: the median frame time, the draw calls and triangles of one
// frame, and the ratio to a frame that draws only the sky, measured in the same
// run; the frame at each quality level. Needs a display: `make bench` runs it
// under xvfb-run when there is none (Mesa's software renderer).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/registration.h"
#include "bench/ratio_reporter.h"
#include "bench/scratch.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/core/keys.h"
#include "game/driving/game_manager.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/engine.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLevels = 10;
constexpr int kMissions = 10;
constexpr int kFrames = 300;
// The game's quality levels (low, medium, high).
constexpr int kQualityLevels = 3;
// Frames drawn of each level or mission to find the heaviest.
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

// The heaviest of a few scenes to draw: its engine and its number (from 1).
struct Heaviest {
  std::unique_ptr<Drawn> drawn;
  int number = 0;

  // Starts each of `count` scenes, times a few frames of each and keeps the
  // slowest to draw.
  Heaviest(int count, const std::function<std::unique_ptr<hs::Engine>(int)>& start,
           std::ostream& errors) {
    double slowest = 0;
    for (int candidate = 1; candidate <= count; ++candidate) {
      double time = Drawn(start(candidate), errors).medianFrameTime(kTrialFrames);
      if (time > slowest) {
        slowest = time;
        number = candidate;
      }
    }
    drawn = std::make_unique<Drawn>(start(number), errors);
  }
};

// The window and the engines drawn, made once for the program.
struct Stage {
  hs::desktop::HiddenGlWindow window{kWidth, kHeight};
  std::ostringstream errors;
  Heaviest level{kLevels, startLevel, errors};
  Heaviest mission{kMissions, startMission, errors};
  std::unique_ptr<Drawn> skyOnly;

  Stage() {
    skyOnly = std::make_unique<Drawn>(makeEngine("sky"), errors);
    hs::GameObject& eye = skyOnly->engine->createObject("Camera");
    eye.addComponent<hs::Camera>();
    const hs::Transform& levelEye = hs::Camera::current(*level.drawn->engine)->transform();
    eye.transform().setPosition(levelEye.position());
    eye.transform().setRotation(levelEye.rotation());
  }

  static std::unique_ptr<hs::Engine> makeEngine(const std::string& store) {
    return std::make_unique<hs::Engine>(
        hs::EngineConfig{.dataDir = hs::bench::scratchDirectory() / store});
  }

  static void play(hs::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
      engine.frame();
  }

  // The Main scene on level `number`, briefing dismissed and a second driven:
  // its intro is flying over the level.
  static std::unique_ptr<hs::Engine> startLevel(int number) {
    auto engine = makeEngine("level" + std::to_string(number));
    hs::game::PlayerPositionManager::currentLevel = number - 1;
    hs::game::TruckSwitchManager::SELECTED_TRUCK = 0;
    engine->scenes().loadBuildList();
    engine->scenes().loadSceneNow(*engine->scenes().findInBuildList("Main"));
    play(*engine, 30);
    if (auto* manager = hs::game::GameManager::instance.get()) manager->readForGame();
    play(*engine, 60);
    return engine;
  }

  // Commando mission `number`, its objective acknowledged and a second
  // played: the player's view of the camp, looking in from the start.
  static std::unique_ptr<hs::Engine> startMission(int number) {
    auto engine = makeEngine("mission" + std::to_string(number));
    engine->store().setInt(hs::game::keys::kLevelNumber, number);
    engine->scenes().loadBuildList();
    engine->scenes().loadSceneNow(*engine->scenes().findInBuildList("commando_mission"));
    play(*engine, 60);
    if (auto* ui = engine->findObjectOfType<hs::game::GamePlayUIController>())
      ui->ObjectstartBtnClikck();
    play(*engine, 60);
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

// At each of the game's quality levels (the argument); a fresh install plays
// at the first, which the target is for. `counter` names the scene's number.
void measureHeaviest(benchmark::State& state, const Heaviest& heaviest, const char* counter) {
  hs::Application& app = heaviest.drawn->engine->application();
  app.setQualityLevel(static_cast<int>(state.range(0)));
  measure(state, *heaviest.drawn);
  app.setQualityLevel(0);
  state.counters[counter] = heaviest.number;
}

void BM_RenderHeaviestLevel(benchmark::State& state) {
  measureHeaviest(state, stage().level, "level");
}
BENCHMARK(BM_RenderHeaviestLevel)
    ->DenseRange(0, kQualityLevels - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFrames);

void BM_RenderHeaviestMission(benchmark::State& state) {
  measureHeaviest(state, stage().mission, "mission");
}
BENCHMARK(BM_RenderHeaviestMission)
    ->DenseRange(0, kQualityLevels - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFrames);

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
        counters_[key(run.run_name.function_name, run.run_name.args)][name] = counter.value;
    RatioReporter::ReportRuns(runs);
  }

  void printSummary() const {
    printHeaviest("BM_RenderHeaviestLevel", "level");
    printHeaviest("BM_RenderHeaviestMission", "mission");
  }

 private:
  // The summary of one heaviest scene, `counter` naming it ("level 10").
  void printHeaviest(const std::string& function, const std::string& counter) const {
    const std::string lowest = key(function, "0");
    double frame = value(lowest, "median_ms");
    double sky = value("BM_RenderSkyOnly", "median_ms");
    if (frame <= 0) return;
    const auto& names = stage().skyOnly->engine->application().qualityLevelNames();
    std::cout << fmt::format(
        "render median frame ({} {}, quality {}): {:.2f} ms (target <= {} ms, {})\n", counter,
        value(lowest, counter), names.front(), frame, kTargetMedianMilliseconds,
        frame <= kTargetMedianMilliseconds ? "met" : "MISSED");
    for (int quality = 1; quality < kQualityLevels && quality < static_cast<int>(names.size());
         ++quality)
      std::cout << fmt::format("  at quality {}: {:.2f} ms\n",
                               names[static_cast<std::size_t>(quality)],
                               value(key(function, std::to_string(quality)), "median_ms"));
    std::cout << fmt::format("draw calls: {}, triangles: {}\n", value(lowest, "draw_calls"),
                             value(lowest, "triangles"));
    if (sky > 0)
      std::cout << fmt::format("ratio to the sky-only frame: {:.1f}x ({:.2f} ms sky only)\n",
                               frame / sky, sky);
  }

  static std::string key(const std::string& function, const std::string& args) {
    return args.empty() ? function : function + "/" + args;
  }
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
