// The saved-settings store: int, float and string values by key. Reads come
// from memory; every write is one committed SQLite transaction before it
// returns. A never-written key, or one read with another type than it holds,
// reads as 0, 0.0 or "".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hs {

using StoredValue = std::variant<int, float, std::string>;

struct StoreEntry {
  std::string key;
  StoredValue value;
};

class Store {
 public:
  // Opens (or creates) the store in `directory`. A database that cannot be
  // opened or is corrupt is moved aside and a fresh one is started; one that
  // can be read but not written is read, and later writes change only the
  // values in memory. `notice` then tells what happened, in one line. Throws
  // StoreError when the store can neither be opened nor created (disk full,
  // locked, read-only without a file to read).
  static std::unique_ptr<Store> open(const std::filesystem::path& directory);
  // The database file the store keeps in `directory`.
  static std::filesystem::path fileIn(const std::filesystem::path& directory);
  ~Store();

  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  std::optional<StoredValue> get(std::string_view key) const;
  void erase(std::string_view key);
  // Every entry, ordered by key.
  std::vector<StoreEntry> entries() const;

  const std::filesystem::path& file() const;
  // True when the file could be read but not written: nothing is saved.
  bool readOnly() const;
  // Set when the previous database was moved aside, or is read-only.
  const std::optional<std::string>& notice() const;

  class Impl;

 private:
  explicit Store(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The data directory: `explicitDir` when given, else $HAULSTRIKE_DATA_DIR,
// else $XDG_DATA_HOME/haulstrike, else ~/.local/share/haulstrike.
std::filesystem::path resolveDataDirectory(const std::optional<std::filesystem::path>& explicitDir);

// Raised when the store cannot write (disk full, permissions): the engine stops
// with a one-line reason rather than carry on with unsaved progress.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hs
