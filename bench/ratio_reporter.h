// Console reporter that also prints each benchmark's ratio to a baseline
// measured in the same run, with its target.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace hs::bench {

// Prints as usual and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
      // With repetitions the median wins over the single runs.
      if (median || !medians_.contains(run.run_name.function_name)) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
      if (median) medians_[run.run_name.function_name] = true;
      if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
        ratios_[run.run_name.function_name] = ratio->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The ratio of two benchmarks' times.
  void printRatio(const std::string& name, const std::string& baseline, double target) const {
    const auto measured = times_.find(name);
    const auto base = times_.find(baseline);
    if (measured == times_.end() || base == times_.end() || base->second <= 0) return;
    printLine(fmt::format("{} / {}", name, baseline), measured->second / base->second, target);
  }
  // The ratio a paired benchmark measured itself.
  void printRatio(const std::string& name, double target) const {
    if (const auto ratio = ratios_.find(name); ratio != ratios_.end()) {
      printLine(name, ratio->second, target);
    }
  }

 private:
  static void printLine(const std::string& what, double ratio, double target) {
    std::cout << fmt::format("{}: {:.2f}x (target <= {}x, {})\n", what, ratio, target,
                             ratio <= target ? "met" : "MISSED");
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> ratios_;
  std::map<std::string, bool> medians_;
};

// The main() of a benchmark program: runs the registered benchmarks through
// `reporter`, then prints `summary()` (the ratios) once they have all run.
template <class Reporter, class Summary>
int runBenchmarks(int argc, char** argv, Reporter& reporter, Summary summary) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary();
  benchmark::Shutdown();
  return 0;
}

}  // namespace hs::bench
