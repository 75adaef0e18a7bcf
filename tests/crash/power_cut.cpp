// Simulated power cuts under the saved-settings store: the game's write
// patterns run on a shim VFS that loses every unsynced write at a random
// operation (and, in the second mode, keeps part of the last one); the store
// is then reopened and every acknowledged write must be there, in a file
// that passes SQLite's integrity check.
//
// usage: hs_power_cut [CUTS] [SEED]    (defaults: 10000 cuts, seed 1)
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/crash/game_writes.h"
#include "tests/crash/vfs_shim.h"

namespace fs = std::filesystem;
using namespace hs;
using namespace hs::crash;

namespace {

constexpr int kWritesPerWorkload = 300;
constexpr int kCutsPerWorkload = 100;

struct Figures {
  long cuts = 0, tornCuts = 0, cutsDuringOpen = 0, acknowledged = 0, lost = 0, integrity = 0;
};

// One cut at `operation` of the workload; adds what it found to `figures`.
void cutOnce(ShimVfs& shim, const std::vector<Action>& actions, const fs::path& dir,
             std::uint64_t operation, CutMode mode, std::mt19937_64& random, Figures& figures) {
  fs::remove_all(dir);
  shim.forget();
  shim.cutAt(operation);
  const Acknowledged acknowledged = perform(actions, dir);
  shim.restoreAfterCut(mode, random);
  ++figures.cuts;
  if (mode == CutMode::TearLastWrite) ++figures.tornCuts;
  if (acknowledged.writes == 0) ++figures.cutsDuringOpen;
  figures.acknowledged += static_cast<long>(acknowledged.writes);
  const auto report = [&](const std::string& problem) {
    std::cerr << "power-cut: operation " << operation << ": " << problem << "\n";
  };
  if (!fs::exists(Store::fileIn(dir))) {
    if (acknowledged.writes > 0) {
      ++figures.lost;
      report("the settings file is gone");
    }
    return;
  }
  try {
    std::unique_ptr<Store> store = Store::open(dir);
    if (store->notice()) {
      ++figures.integrity;
      report(*store->notice());
    }
    for (const std::string& problem : lostWrites(*store, acknowledged)) {
      ++figures.lost;
      report(problem);
    }
  } catch (const StoreError& e) {
    ++figures.integrity;
    report(e.what());
  }
  if (std::string check = integrityOf(Store::fileIn(dir)); check != "ok") {
    ++figures.integrity;
    report("integrity check: " + check);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long cuts = argc > 1 ? std::atol(argv[1]) : 10000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const fs::path dir = fs::temp_directory_path() / ("hs_power_cut_" + std::to_string(getpid()));
  const auto started = std::chrono::steady_clock::now();
  Figures figures;
  std::mt19937_64 random(seed);
  try {
    ShimVfs shim;
    for (std::uint64_t workload = seed; figures.cuts < cuts; ++workload) {
      const std::vector<Action> actions = gameSessions(workload, kWritesPerWorkload);
      fs::remove_all(dir);
      shim.forget();
      perform(actions, dir);
      const std::uint64_t operations = shim.operations();
      std::uniform_int_distribution<std::uint64_t> at(1, operations);
      for (int i = 0; i < kCutsPerWorkload && figures.cuts < cuts; ++i)
        cutOnce(shim, actions, dir, at(random),
                i % 2 == 0 ? CutMode::DropUnsynced : CutMode::TearLastWrite, random, figures);
    }
  } catch (const std::exception& e) {
    std::cerr << "power-cut: " << e.what() << "\n";
    fs::remove_all(dir);
    return 1;
  }
  fs::remove_all(dir);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "power-cut: " << figures.cuts << " cuts (" << figures.tornCuts
            << " with a torn last write, " << figures.cutsDuringOpen
            << " before the first write returned), " << figures.acknowledged
            << " acknowledged writes checked, " << figures.lost << " lost, " << figures.integrity
            << " integrity failures, " << seconds << " s\n";
  return figures.lost == 0 && figures.integrity == 0 ? 0 : 1;
}
