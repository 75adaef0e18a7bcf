// The saved-settings writes a player's sessions make, as data: first-run
// flags, level rewards and unlocks, purchases, settings, commando scores
// written every frame, and restarts of the game between them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/store.h"

namespace hs::crash {

struct Action {
  bool restart = false;  // close the store and open it again, as a new process would
  std::string key;
  StoredValue value;
};

// A deterministic list of actions for `seed`, about `writes` of them writes.
std::vector<Action> gameSessions(std::uint64_t seed, int writes);

// What a run acknowledged: the last value each returned write stored, and
// the write that was under way when the run stopped, if any.
struct Acknowledged {
  std::map<std::string, StoredValue> values;
  std::optional<Action> inFlight;
  std::size_t writes = 0;
};

// Performs the actions on the store in `directory` until they end or the
// store fails (a power cut, a kill); `onWrite` is told each returned write.
Acknowledged perform(const std::vector<Action>& actions, const std::filesystem::path& directory,
                     void (*onWrite)(std::size_t index) = nullptr);

// Compares a reopened store with what was acknowledged; returns the problems
// ("lost KEY: …"), empty when every acknowledged write is there.
std::vector<std::string> lostWrites(const Store& store, const Acknowledged& acknowledged);

// PRAGMA integrity_check of the database file: "ok" or SQLite's report.
std::string integrityOf(const std::filesystem::path& file);

}  // namespace hs::crash
