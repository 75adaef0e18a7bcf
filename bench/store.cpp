// The saved-settings store against its physical limits, measured in the same
// run: a durable write against one small file write plus fsync on the same
// disk, a read against a plain hash-map lookup. The ratios are printed last.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "bench/ratio_reporter.h"
#include "platform/engine/store.h"

namespace {

namespace fs = std::filesystem;

// Where both the store and the baseline file live: $HAULSTRIKE_BENCH_DIR, else
// a fresh directory under the system temporary directory.
class BenchDirectory {
 public:
  BenchDirectory() {
    if (const char* dir = std::getenv("HAULSTRIKE_BENCH_DIR"); dir != nullptr && *dir != '\0') {
      path_ = fs::path(dir) / "hs_store_bench";
    } else {
      path_ = fs::temp_directory_path() / fmt::format("hs_store_bench_{}", ::getpid());
    }
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchDirectory() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const BenchDirectory& benchDirectory() {
  static const BenchDirectory directory;
  return directory;
}

// The keys the game polls, roughly as many as it stores.
std::vector<std::string> sampleKeys() {
  std::vector<std::string> keys = {
      "PLAYER_CASH",     "levelTwo",          "levelThree",        "Difficulty",
      "EasyLevelUnlock", "MediamLevelUnlock", "HardLevelUnlock",   "Sound",
      "Music",           "Quality",           "SlectedWeaponIndex"};
  for (int i = 0; i < 30; ++i)
    keys.push_back(fmt::format("Weapon_{}", i));
  return keys;
}

// One small record rewritten in place and flushed: the least a durable write costs.
class FsyncedFile {
 public:
  explicit FsyncedFile(const fs::path& file)
      : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
  ~FsyncedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool write(int value) {
    char record[32] = {};
    std::snprintf(record, sizeof record, "PLAYER_CASH=%d", value);
    return fd_ >= 0 && ::pwrite(fd_, record, sizeof record, 0) == sizeof record &&
           ::fsync(fd_) == 0;
  }

 private:
  int fd_;
};

using Clock = std::chrono::steady_clock;

// Store writes and baseline writes alternate, so that the disk's drift over
// the run weighs on both alike; the iteration time is the pair's.
void durableWriteVsFsync(benchmark::State& state) {
  FsyncedFile baseline(benchDirectory().path() / "baseline.bin");
  const std::unique_ptr<hs::Store> store = hs::Store::open(benchDirectory().path() / "write");
  for (const std::string& key : sampleKeys())
    store->setInt(key, 0);
  Clock::duration storeTime{}, baselineTime{};
  int counter = 0;
  for (auto _ : state) {
    ++counter;
    const auto start = Clock::now();
    store->setInt("PLAYER_CASH", counter);
    const auto middle = Clock::now();
    if (!baseline.write(counter)) {
      state.SkipWithError("baseline write failed");
      break;
    }
    storeTime += middle - start;
    baselineTime += Clock::now() - middle;
  }
  const auto micros = [&](Clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() / std::max(counter, 1);
  };
  state.counters["store_us"] = micros(storeTime);
  state.counters["fsync_us"] = micros(baselineTime);
  state.counters["ratio"] = micros(storeTime) / micros(baselineTime);
}
BENCHMARK(durableWriteVsFsync)->UseRealTime()->Unit(benchmark::kMicrosecond);

void hashMapLookup(benchmark::State& state) {
  const std::vector<std::string> keys = sampleKeys();
  std::unordered_map<std::string, int> values;
  for (std::size_t i = 0; i < keys.size(); ++i)
    values.emplace(keys[i], static_cast<int>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    const auto found = values.find(keys[next]);
    benchmark::DoNotOptimize(found != values.end() ? found->second : 0);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(hashMapLookup);

void storeRead(benchmark::State& state) {
  const std::unique_ptr<hs::Store> store = hs::Store::open(benchDirectory().path() / "read");
  const std::vector<std::string> keys = sampleKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    store->setInt(keys[i], static_cast<int>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->getInt(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(storeRead);

}  // namespace

int main(int argc, char** argv) {
  hs::bench::RatioReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [&] {
    reporter.printRatio("durableWriteVsFsync", 1.5);
    reporter.printRatio("storeRead", "hashMapLookup", 3.0);
  });
}
