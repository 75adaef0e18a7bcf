/*
 * Generates a repeatable list of settings writes from a seed, replays it on a store and checks
 * what the store kept. gameSessions() makes the actions; perform() runs them and records each
 * write that returned and the one under way at a failure; lostWrites() holds a reopened store
 * against that record. integrityOf() asks SQLite about the file directly, without going through
 * the store.
 */
#include "tests/crash/game_writes.h"

#include <sqlite3.h>

#include <array>

namespace hs::crash {

namespace {

constexpr std::array<const char*, 9> kLevelKeys = {"levelTwo",   "levelThree", "levelFour",
                                                   "levelFive",  "levelSix",   "levelSeven",
                                                   "levelEight", "levelNine",  "levelTen"};
constexpr std::array<const char*, 6> kVehicles = {"Truck", "Tanker",    "Ambulance",
                                                  "Bus",   "Cargo Van", "Fire Truck"};

// Builds the actions while keeping the balances a real game would read back.
class SessionWriter {
 public:
  explicit SessionWriter(std::uint64_t seed) : random_(seed) {}

  // Adds whole moments until the list has at least `writes` entries, restarts included, so it can
  // overshoot: one commando mission adds up to 41. The list is moved out at the end, so a writer
  // serves one call.
  std::vector<Action> take(int writes) {
    firstRun();
    while (static_cast<int>(actions_.size()) < writes)
      moment();
    return std::move(actions_);
  }

 private:
  void put(std::string key, StoredValue value) {
    actions_.push_back({false, std::move(key), value});
  }
  int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  void firstRun() {
    for (const char* key : {"DontRepeate", "EasyLevelUnlock", "MediamLevelUnlock",
                            "HardLevelUnlock", "RepeatOnce", "Weapon_0"})
      put(key, 1);
    put(kVehicles[0], 1);
  }

  void moment() {
    // The draw is 0 to 7, and 7 falls to the default, a restart.
    switch (pick(8)) {
      case 0:  // a driving level won, then the next one started
        cash_ += 1000;
        put("PLAYER_CASH", cash_);
        put(kLevelKeys[static_cast<std::size_t>(pick(9))], 1);
        put(kLevelKeys[static_cast<std::size_t>(pick(9))], 1);
        break;
      case 1:  // a vehicle bought
        // Without the cash nothing is added, and take() simply draws another moment.
        if (cash_ >= 500) {
          cash_ -= 500;
          put("PLAYER_CASH", cash_);
          // The index runs from 1 to 5, passing over the first vehicle, which firstRun() has
          // already unlocked.
          put(kVehicles[static_cast<std::size_t>(1 + pick(5))], 1);
        }
        break;
      case 2:  // a setting changed from its dropdown
        put(std::array{"Sound", "Music", "Quality",
                       "Difficulty"}[static_cast<std::size_t>(pick(4))],
            pick(3));
        break;
      case 3:  // a commando mission: the high score rises frame after frame
        for (int frame = pick(40); frame > 0; --frame) {
          highScore_ += 12.5f;
          put("HighScore", highScore_);
        }
        coins_ += 250.0f;
        put("TotalScore", coins_);
        put("LevelNumber", 1 + pick(10));
        break;
      case 4:  // consumables bought and used
        put("TotalGernades", pick(9));
        put("HealthBoxes", pick(5));
        put("Health", pick(2));
        break;
      case 5:  // a weapon bought
        put("UnlockedWeaponIndex", pick(8));
        put("Weapon_" + std::to_string(1 + pick(7)), 1);
        put("WeponIndex", pick(8));
        break;
      case 6:
        // The length is 0, 700 or 1400, so the store also sees empty strings and ones far longer
        // than its other values.
        put("playerName", std::string(static_cast<std::size_t>(pick(3) * 700), 'n'));
        break;
      default:
        actions_.push_back({true, {}, 0});
    }
  }

  std::mt19937_64 random_;
  std::vector<Action> actions_;
  int cash_ = 0;
  float highScore_ = 0, coins_ = 0;
};

void write(Store& store, const Action& action) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>)
          store.setInt(action.key, value);
        else if constexpr (std::is_same_v<T, float>)
          store.setFloat(action.key, value);
        else
          store.setString(action.key, value);
      },
      action.value);
}

}  // namespace

std::vector<Action> gameSessions(std::uint64_t seed, int writes) {
  return SessionWriter(seed).take(writes);
}

Acknowledged perform(const std::vector<Action>& actions, const std::filesystem::path& directory,
                     void (*onWrite)(std::size_t index)) {
  Acknowledged acknowledged;
  try {
    std::unique_ptr<Store> store = Store::open(directory);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const Action& action = actions[i];
      if (action.restart) {
        // The old store must be closed first; assigning straight away would open the second while
        // the first still holds the files.
        store.reset();
        store = Store::open(directory);
        continue;
      }
      // Set before the write and cleared only after its value is recorded, so a write that throws
      // stays behind as the one under way.
      acknowledged.inFlight = action;
      write(*store, action);
      acknowledged.values[action.key] = action.value;
      acknowledged.inFlight.reset();
      ++acknowledged.writes;
      if (onWrite) onWrite(i);
    }
  } catch (const StoreError&) {
    // The disk failed under the store: what was acknowledged so far stands.
  }
  return acknowledged;
}

std::vector<std::string> lostWrites(const Store& store, const Acknowledged& acknowledged) {
  std::vector<std::string> problems;
  // A write cut short may or may not have landed, so both outcomes pass. With 1000 acknowledged
  // and 2000 under way for a key, finding either is fine; 500 or no value at all is a loss.
  const auto inFlight = [&](const std::string& key, const std::optional<StoredValue>& value) {
    return acknowledged.inFlight && acknowledged.inFlight->key == key &&
           value == std::optional<StoredValue>(acknowledged.inFlight->value);
  };
  for (const auto& [key, value] : acknowledged.values) {
    const std::optional<StoredValue> found = store.get(key);
    if (found != std::optional<StoredValue>(value) && !inFlight(key, found))
      problems.push_back("lost " + key);
  }
  // The second pass finds keys that no returned write stored, which the first pass, going by
  // acknowledged keys, cannot see.
  for (const StoreEntry& entry : store.entries())
    if (!acknowledged.values.contains(entry.key) && !inFlight(entry.key, entry.value))
      problems.push_back("unexpected " + entry.key);
  return problems;
}

std::string integrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
  }
  // SQLite can hand out a handle even when opening fails, so it is closed on both paths; closing a
  // null one does nothing.
  sqlite3_close(db);
  return result;
}

}  // namespace hs::crash
