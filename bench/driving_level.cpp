// The truck-and-trailer bay level, headless with physics, over two minutes of
// play at 60 fps (7,200 frames): the truck backs onto the trailer, hitches it
// and tows it on. Reported: the median frame time, the share of it spent in
// the physics step, and the ratio to the engine's empty frame (no objects),
// each measured in the same run. Then every level of the shipped "Main" scene,
// played to its end by the player bot with the CityBus (the heaviest vehicle,
// carrying every kit), with the median frame of the heaviest level; and the
// load of "Main" (parse, build, wake) against parsing its JSON alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/autoplay/campaign.h"
#include "app/registration.h"
#include "bench/ratio_reporter.h"
#include "bench/scratch.h"
#include "game/driving/game_manager.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "platform/engine.h"
#include "platform/vehicle.h"

namespace {

constexpr int kFrames = 7200;
constexpr double kTargetMedianMicroseconds = 100;
const std::filesystem::path kLevel =
    std::filesystem::path(HAULSTRIKE_SOURCE_DIR) / "tests/scenarios/driving/bay_level.json";

hs::EngineConfig benchConfig(const char* store) {
  return hs::EngineConfig{.dataDir = hs::bench::scratchDirectory() / store};
}

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Loads the level, places the truck and dismisses the briefing.
void startLevel(hs::Engine& engine) {
  hs::game::PlayerPositionManager::currentLevel = 0;
  hs::game::TruckSwitchManager::SELECTED_TRUCK = 0;
  engine.scenes().loadSceneFileNow(kLevel);
  for (int i = 0; i < 30; ++i)
    engine.frame();
  if (auto* controller = hs::game::GameManager::instance.get()) controller->readForGame();
}

hs::VehicleController* truck() {
  const auto* switcher = hs::game::TruckSwitchManager::instance.get();
  hs::GameObject* vehicle = switcher ? switcher->currentTruck.get() : nullptr;
  return vehicle ? vehicle->getComponent<hs::VehicleController>() : nullptr;
}

// Backs up for the first 4 s, then drives forward with the trailer.
void drive(hs::VehicleController& vehicle, int frame) {
  const bool reversing = frame < 240;
  vehicle.reverse = reversing;
  vehicle.throttleInput = reversing ? 0.4f : 0.6f;
}

std::vector<double> frameTimes(hs::Engine& engine, hs::VehicleController* vehicle) {
  std::vector<double> times;
  times.reserve(kFrames);
  for (int frame = 0; frame < kFrames; ++frame) {
    if (vehicle) drive(*vehicle, frame);
    const auto begin = Clock::now();
    engine.frame();
    times.push_back(microseconds(Clock::now() - begin));
  }
  return times;
}

void BM_DrivingLevel(benchmark::State& state) {
  double medianFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hs::Engine engine(benchConfig("level"));
    startLevel(engine);
    state.ResumeTiming();
    medianFrame = median(frameTimes(engine, truck()));
  }
  state.counters["median_us"] = medianFrame;
}
BENCHMARK(BM_DrivingLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The physics step of the same level after the same two minutes, stepped alone:
// its median per frame (0.02 s steps at 60 fps: 5 steps per 6 frames).
void BM_DrivingLevelPhysicsStep(benchmark::State& state) {
  hs::Engine engine(benchConfig("physics"));
  startLevel(engine);
  frameTimes(engine, truck());
  std::vector<double> steps;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine.physics().step(hs::Time::kFixedDeltaTime);
    steps.push_back(microseconds(Clock::now() - begin));
  }
  state.counters["median_us"] = median(steps) * (1.0 / 60.0) / hs::Time::kFixedDeltaTime;
}
BENCHMARK(BM_DrivingLevelPhysicsStep)->Iterations(kFrames);

void BM_EmptyFrame(benchmark::State& state) {
  hs::Engine engine(benchConfig("empty"));
  std::vector<double> times;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine.frame();
    times.push_back(microseconds(Clock::now() - begin));
  }
  state.counters["median_us"] = median(times);
}
BENCHMARK(BM_EmptyFrame)->Iterations(kFrames);

constexpr int kShippedLevels = 10;
constexpr int kBusSlot = 4;
constexpr long kLevelFrameBound = 60L * 240;
constexpr double kTargetLoadMilliseconds = 25;

// Loads "Main" from the build list with the given level and vehicle chosen.
void startShippedLevel(hs::Engine& engine, int level) {
  hs::game::PlayerPositionManager::currentLevel = level;
  hs::game::TruckSwitchManager::SELECTED_TRUCK = kBusSlot;
  engine.scenes().loadBuildList();
  engine.scenes().loadSceneNow(*engine.scenes().findInBuildList("Main"));
}

// The median frame of each shipped level while the bot plays it to its end.
std::array<double, kShippedLevels> shippedLevelMedians() {
  std::array<double, kShippedLevels> medians{};
  for (int level = 0; level < kShippedLevels; ++level) {
    hs::Engine engine(benchConfig("shipped"));
    startShippedLevel(engine, level);
    std::vector<double> times;
    const hs::app::autoplay::Goal goal =
        hs::app::autoplay::DrivingGoal{.level = level, .vehicle = kBusSlot};
    const std::string failure = hs::app::autoplay::playGoal(engine, goal, kLevelFrameBound, [&] {
      const auto begin = Clock::now();
      engine.frame();
      times.push_back(microseconds(Clock::now() - begin));
    });
    if (!failure.empty()) throw std::runtime_error(failure);
    medians[static_cast<std::size_t>(level)] = times.empty() ? 0 : median(times);
  }
  return medians;
}

void BM_ShippedLevels(benchmark::State& state) {
  std::array<double, kShippedLevels> medians{};
  for (auto _ : state) {
    try {
      medians = shippedLevelMedians();
    } catch (const std::runtime_error& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
  const auto heaviest = std::max_element(medians.begin(), medians.end());
  state.counters["median_us"] = *heaviest;
  state.counters["heaviest_level"] = static_cast<double>(heaviest - medians.begin()) + 1;
}
BENCHMARK(BM_ShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MainSceneLoad(benchmark::State& state) {
  hs::Engine engine(benchConfig("load"));
  engine.scenes().loadBuildList();
  const hs::SceneInfo& main = *engine.scenes().findInBuildList("Main");
  for (auto _ : state)
    engine.scenes().loadSceneNow(main);
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

void BM_MainSceneBuild(benchmark::State& state) {
  hs::Engine engine(benchConfig("build"));
  engine.scenes().loadBuildList();
  const hs::SceneInfo& main = *engine.scenes().findInBuildList("Main");
  for (auto _ : state)
    benchmark::DoNotOptimize(engine.scenes().build(main));
}
BENCHMARK(BM_MainSceneBuild)->Unit(benchmark::kMillisecond);

void BM_MainJsonParseOnly(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::path(HAULSTRIKE_SOURCE_DIR) / "assets/scenes/Main.json";
  for (auto _ : state) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    benchmark::DoNotOptimize(nlohmann::json::parse(text.str()));
  }
}
BENCHMARK(BM_MainJsonParseOnly)->Unit(benchmark::kMillisecond);

// Keeps the median_us counter of each benchmark for the summary.
class DrivingReporter : public hs::bench::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (const auto counter = run.counters.find("median_us"); counter != run.counters.end())
        medians_[run.run_name.function_name] = counter->second.value;
      if (const auto level = run.counters.find("heaviest_level"); level != run.counters.end())
        heaviestLevel_ = level->second.value;
      if (run.run_name.function_name == "BM_MainSceneLoad")
        loadMilliseconds_ = run.GetAdjustedRealTime();
    }
    RatioReporter::ReportRuns(runs);
  }

  void printSummary() const {
    const double frame = value("BM_DrivingLevel");
    const double physics = value("BM_DrivingLevelPhysicsStep");
    const double empty = value("BM_EmptyFrame");
    if (frame <= 0) return;
    std::cout << fmt::format("driving level median frame: {:.1f} us (target <= {} us, {})\n", frame,
                             kTargetMedianMicroseconds,
                             frame <= kTargetMedianMicroseconds ? "met" : "MISSED");
    std::cout << fmt::format("physics share of the frame: {:.0f}%\n", 100 * physics / frame);
    if (empty > 0)
      std::cout << fmt::format("ratio to the empty frame: {:.1f}x ({:.2f} us empty)\n",
                               frame / empty, empty);
    const double shipped = value("BM_ShippedLevels");
    std::cout << fmt::format(
        "shipped Main, heaviest level (index {:.0f}) median frame: {:.1f} us "
        "(target <= {} us, {})\n",
        heaviestLevel_ - 1, shipped, kTargetMedianMicroseconds,
        shipped <= kTargetMedianMicroseconds ? "met" : "MISSED");
    std::cout << fmt::format(
        "Main scene load (parse, build, wake): {:.2f} ms (target <= {} ms, {})\n",
        loadMilliseconds_, kTargetLoadMilliseconds,
        loadMilliseconds_ <= kTargetLoadMilliseconds ? "met" : "MISSED");
    printRatio("BM_MainSceneLoad", "BM_MainJsonParseOnly", 2.0);
  }

 private:
  double value(const std::string& name) const {
    const auto it = medians_.find(name);
    return it == medians_.end() ? 0 : it->second;
  }
  std::map<std::string, double> medians_;
  double heaviestLevel_ = 0;
  double loadMilliseconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  hs::app::registerAllTypes();
  DrivingReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [&] { reporter.printSummary(); });
}
