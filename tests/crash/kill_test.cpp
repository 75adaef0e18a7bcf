// SIGKILL under the saved-settings store, three ways:
// - a store writer running the game's write patterns, killed after a random
//   number of returned writes;
// - `haulstrike prefs set`, killed at a random moment of its run;
// - the start of a game whose store is damaged, killed at a random moment
//   while the store moves the damaged file aside.
// After each kill the store is reopened: every returned write must be there,
// nothing may be moved aside that was sound, and nothing of a damaged file
// may be lost.
//
// usage: hs_kill_test HAULSTRIKE [KILLS] [SEED]   (defaults: 1000 kills of each kind, seed 1)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include "tests/crash/game_writes.h"

namespace fs = std::filesystem;
using namespace hs;
using namespace hs::crash;

namespace {

struct Tally {
  long kills = 0, acknowledged = 0, lost = 0, damaged = 0;
  long betweenRenames = 0;  // kills that left a move aside half done
};

int pipeFd = -1;

void reportWrite(std::size_t index) {
  const auto value = static_cast<std::uint32_t>(index);
  if (write(pipeFd, &value, sizeof value) != sizeof value) _exit(4);
}

// Reopens the store and compares it with what was acknowledged.
void verify(const fs::path& dir, const Acknowledged& acknowledged, const std::string& what,
            Tally& tally) {
  try {
    std::unique_ptr<Store> store = Store::open(dir);
    if (store->notice()) {
      ++tally.damaged;
      std::cerr << "kill: " << what << ": " << *store->notice() << "\n";
    }
    for (const std::string& problem : lostWrites(*store, acknowledged)) {
      ++tally.lost;
      std::cerr << "kill: " << what << ": " << problem << "\n";
    }
  } catch (const StoreError& e) {
    ++tally.damaged;
    std::cerr << "kill: " << what << ": " << e.what() << "\n";
  }
}

// The acknowledged state after the first `returned` writes of `actions`.
Acknowledged upTo(const std::vector<Action>& actions, long returned) {
  Acknowledged acknowledged;
  for (const Action& action : actions) {
    if (action.restart) continue;
    if (static_cast<long>(acknowledged.writes) == returned) {
      acknowledged.inFlight = action;
      break;
    }
    acknowledged.values[action.key] = action.value;
    ++acknowledged.writes;
  }
  return acknowledged;
}

void killStoreWriter(const fs::path& dir, std::uint64_t seed, std::mt19937_64& random,
                     Tally& tally) {
  fs::remove_all(dir);
  const std::vector<Action> actions = gameSessions(seed, 400);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    pipeFd = fds[1];
    perform(actions, dir, reportWrite);
    _exit(0);
  }
  close(fds[1]);
  const long wanted = std::uniform_int_distribution<long>(0, 300)(random);
  long returned = 0;
  std::uint32_t index = 0;
  while (returned < wanted && read(fds[0], &index, sizeof index) == sizeof index)
    ++returned;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(fds[0], &index, sizeof index) == sizeof index)
    ++returned;
  close(fds[0]);
  ++tally.kills;
  tally.acknowledged += returned;
  verify(dir, upTo(actions, returned), "store writer " + std::to_string(seed), tally);
}

// Runs `haulstrike prefs set`, killed after `delay` (or left to finish);
// true when it finished with status 0: an acknowledged write.
bool prefsSet(const std::string& binary, const fs::path& dir, const std::string& key, int value,
              std::optional<std::chrono::microseconds> delay) {
  const pid_t child = fork();
  if (child == 0) {
    const std::string text = std::to_string(value);
    execl(binary.c_str(), binary.c_str(), "--data-dir", dir.c_str(), "prefs", "set", key.c_str(),
          text.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (delay) {
    std::this_thread::sleep_for(*delay);
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    throw std::runtime_error("cannot run " + binary);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void killPrefsSets(const std::string& binary, const fs::path& dir, long kills,
                   std::mt19937_64& random, Tally& tally) {
  fs::remove_all(dir);
  const auto started = std::chrono::steady_clock::now();
  if (!prefsSet(binary, dir, "warm-up", 0, std::nullopt))
    throw std::runtime_error("prefs set failed without a kill");
  const auto oneRun = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  std::uniform_int_distribution<long> delay(0, 2 * oneRun.count());
  Acknowledged acknowledged;
  acknowledged.values["warm-up"] = 0;
  for (long i = 0; i < kills; ++i) {
    const std::string key = "PLAYER_CASH" + std::to_string(i % 16);
    const int value = static_cast<int>(i) * 1000;
    acknowledged.inFlight = Action{false, key, value};
    if (prefsSet(binary, dir, key, value, std::chrono::microseconds(delay(random)))) {
      acknowledged.values[key] = value;
      ++tally.acknowledged;
    } else {
      ++tally.kills;
    }
    verify(dir, acknowledged, "prefs set " + std::to_string(i), tally);
    // A killed write may have landed; from here on it counts as acknowledged.
    if (Store::open(dir)->get(key) == std::optional<StoredValue>(value))
      acknowledged.values[key] = value;
  }
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A damaged database and its journal are each still there, under the live
// name or a moved-aside one, and a moved-aside database has its journal by it.
bool damagedFilesKept(const fs::path& dir) {
  bool database = false, journal = false;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string bytes = bytesOf(entry.path());
    if (bytes == "damaged database") {
      database = true;
      if (name != "settings.db" && !fs::exists(entry.path().string() + "-wal")) return false;
    }
    if (bytes == "its journal") journal = true;
  }
  return database && journal;
}

void killMoveAside(const fs::path& dir, std::chrono::microseconds longest, std::mt19937_64& random,
                   Tally& tally) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(Store::fileIn(dir)) << "damaged database";
  std::ofstream(Store::fileIn(dir).string() + "-wal") << "its journal";
  const pid_t child = fork();
  if (child == 0) {
    try {
      Store::open(dir);
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<long>(0, longest.count())(random)));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ++tally.kills;
  if (!fs::exists(Store::fileIn(dir)) && fs::exists(Store::fileIn(dir).string() + "-wal"))
    ++tally.betweenRenames;
  try {
    Store::open(dir);
  } catch (const StoreError& e) {
    ++tally.damaged;
    std::cerr << "kill: move aside: " << e.what() << "\n";
  }
  if (!damagedFilesKept(dir)) {
    ++tally.lost;
    std::cerr << "kill: move aside: a damaged file or its journal was lost or parted\n";
  }
}

std::chrono::microseconds timeOfOneMoveAside(const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(Store::fileIn(dir)) << "damaged database";
  const auto started = std::chrono::steady_clock::now();
  Store::open(dir);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               started);
}

void print(const char* what, const Tally& tally) {
  std::cout << "kill-test: " << what << ": " << tally.kills << " kills, " << tally.acknowledged
            << " acknowledged writes checked, " << tally.lost << " lost, " << tally.damaged
            << " stores moved aside or unopenable";
  if (tally.betweenRenames > 0) std::cout << ", " << tally.betweenRenames << " between the renames";
  std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: hs_kill_test HAULSTRIKE [KILLS] [SEED]\n";
    return 2;
  }
  const std::string binary = argv[1];
  const long kills = argc > 2 ? std::atol(argv[2]) : 1000;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const fs::path dir = fs::temp_directory_path() / ("hs_kill_" + std::to_string(getpid()));
  std::mt19937_64 random(seed);
  Tally writers, prefs, moves;
  try {
    for (long i = 0; i < kills; ++i)
      killStoreWriter(dir, seed + static_cast<std::uint64_t>(i), random, writers);
    killPrefsSets(binary, dir, kills, random, prefs);
    const auto longest = 2 * timeOfOneMoveAside(dir);
    for (long i = 0; i < kills / 5; ++i)
      killMoveAside(dir, longest, random, moves);
  } catch (const std::exception& e) {
    std::cerr << "kill-test: " << e.what() << "\n";
    fs::remove_all(dir);
    return 1;
  }
  fs::remove_all(dir);
  print("store writers", writers);
  print("prefs set", prefs);
  print("moving a damaged store aside", moves);
  const bool sound =
      writers.lost + writers.damaged + prefs.lost + prefs.damaged + moves.lost + moves.damaged == 0;
  return sound ? 0 : 1;
}
