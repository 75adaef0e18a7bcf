// The player bot plays the whole campaign headless (the ten driving levels,
// then the ten easy missions) from a fresh store, as `haulstrike play
// --headless --autoplay` does. Reported: game seconds per wall second (x real
// time). The first run builds every mission's navigation mesh; the runs after
// it find each layout already built, as a replayed mission does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>

#include "app/autoplay/campaign.h"
#include "app/play.h"
#include "app/registration.h"
#include "bench/ratio_reporter.h"
#include "platform/engine.h"

namespace {

constexpr double kGoalSeconds = 900;
constexpr double kTargetRealTime = 500;

// One whole campaign on a throwaway store, as the game gives the bot; game
// seconds per wall second, or 0 when the bot did not win everything.
double campaignRealTime() {
  const auto store = hs::app::throwawayStore();
  hs::Engine engine(hs::EngineConfig{.dataDir = store->path()});
  engine.scenes().loadSceneNow(*hs::app::firstScene(engine, ""));
  std::ostringstream progress;
  hs::app::autoplay::Campaign campaign(engine, progress, hs::app::autoplay::wholeCampaign(),
                                       kGoalSeconds);
  const auto started = std::chrono::steady_clock::now();
  while (campaign.step())
    engine.frame();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return campaign.allWon() && wall > 0 ? engine.time().unscaledTime() / wall : 0;
}

void runCampaigns(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    ratio = campaignRealTime();
    if (ratio == 0) {
      state.SkipWithError("the bot did not win every level and mission");
      return;
    }
  }
  state.counters["x_real_time"] = ratio;
}

void BM_AutoplayCampaign(benchmark::State& state) {
  runCampaigns(state);
}
BENCHMARK(BM_AutoplayCampaign)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AutoplayCampaignAgain(benchmark::State& state) {
  runCampaigns(state);
}
BENCHMARK(BM_AutoplayCampaignAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints each campaign's x real time against the target.
class AutoplayReporter : public hs::bench::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (const auto ratio = run.counters.find("x_real_time"); ratio != run.counters.end())
        std::cout << fmt::format("{}: {:.0f}x real time (target >= {}x, {})\n",
                                 run.run_name.function_name, ratio->second.value, kTargetRealTime,
                                 ratio->second.value >= kTargetRealTime ? "met" : "MISSED");
    RatioReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  hs::app::registerAllTypes();
  AutoplayReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [] {});
}
