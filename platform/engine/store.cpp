#include "platform/engine/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace hs {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
// Marks a database as ours ("HSST" in the header's application id field).
constexpr int kApplicationId = 0x48535354;
constexpr int kSchemaVersion = 1;

// The `kind` column: which alternative of StoredValue a row holds.
enum Kind : int { kIntKind = 0, kFloatKind = 1, kStringKind = 2 };

// What cures a failure to open: moving the damaged file aside, reading it
// without writing (the file or its directory cannot be written), or nothing
// (locked by another process, disk full, I/O error), when the store refuses to
// start and leaves the file alone.
enum class Cure { MoveAside, ReadOnly, None };

struct OpenFailure {
  std::string reason;
  Cure cure = Cure::MoveAside;
};

// An errno as the rest of a message reads it: "permission denied".
std::string systemReason(int error) {
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// The operating system's error behind a failed call, or 0.
int systemError(sqlite3* db, int code) {
  const int primary = code & 0xff;
  if (db == nullptr || (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)) return 0;
  return sqlite3_system_errno(db);
}

bool isFullDisk(sqlite3* db, int code) {
  return (code & 0xff) == SQLITE_FULL || systemError(db, code) == ENOSPC;
}

std::string errorText(sqlite3* db, int code) {
  if (isFullDisk(db, code)) return systemReason(ENOSPC);
  if (const int error = systemError(db, code); error != 0) return systemReason(error);
  return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

Cure cureFor(sqlite3* db, int code) {
  if (isFullDisk(db, code)) return Cure::None;
  const int error = systemError(db, code);
  if ((code & 0xff) == SQLITE_READONLY || error == EACCES || error == EPERM || error == EROFS)
    return Cure::ReadOnly;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
      return Cure::None;
    default:
      return Cure::MoveAside;
  }
}

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

using ValueMap = std::unordered_map<std::string, StoredValue, StringHash, std::equal_to<>>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void failOpen(sqlite3* db, int code) {
  throw OpenFailure{errorText(db, code), cureFor(db, code)};
}

Statement prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) failOpen(db, code);
  return Statement(statement);
}

void execute(sqlite3* db, std::string_view sql) {
  const std::string text(sql);
  const int code = sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) failOpen(db, code);
}

// The first column of the first row of a one-row query, as text.
std::string queryText(sqlite3* db, std::string_view sql) {
  Statement statement = prepare(db, sql);
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) failOpen(db, code);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text != nullptr ? text : "";
}

int queryInt(sqlite3* db, std::string_view sql) {
  return std::atoi(queryText(db, sql).c_str());
}

// Flushes a directory entry (a created or renamed file) to disk.
void syncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string_view kindName(int kind) {
  switch (kind) {
    case kIntKind:
      return "int";
    case kFloatKind:
      return "float";
    default:
      return "string";
  }
}

// One stored row turned back into a value; a row that this program cannot
// have written makes the whole file suspect.
StoredValue readRow(sqlite3_stmt* row, std::string_view key) {
  const int kind = sqlite3_column_int(row, 1);
  const int columnType = sqlite3_column_type(row, 2);
  if (kind == kIntKind && columnType == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  } else if (kind == kFloatKind && columnType == SQLITE_FLOAT) {
    return static_cast<float>(sqlite3_column_double(row, 2));
  } else if (kind == kFloatKind && columnType == SQLITE_NULL) {
    // SQLite stores a NaN as NULL.
    return std::numeric_limits<float>::quiet_NaN();
  } else if (kind == kStringKind && columnType == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
  }
  throw OpenFailure{fmt::format("key \"{}\" holds a value of an unknown kind", key)};
}

// Prepares the durable settings: WAL journal, every commit synced.
void configure(sqlite3* db) {
  if (queryText(db, "PRAGMA journal_mode=WAL") != "wal") {
    throw OpenFailure{"cannot switch to the WAL journal"};
  }
  execute(db, "PRAGMA synchronous=FULL");
  // A short WAL is rewritten in place instead of growing: a write then costs
  // little more than the one fsync it needs.
  execute(db, "PRAGMA wal_autocheckpoint=128");
}

void checkIntegrity(sqlite3* db) {
  const std::string result = queryText(db, "PRAGMA quick_check");
  if (result != "ok") throw OpenFailure{fmt::format("integrity check failed: {}", result)};
}

// Checks that the database is empty or ours; reads only, so a foreign file is
// moved aside exactly as it was found. Returns whether it is empty.
bool checkSchema(sqlite3* db) {
  const int objects = queryInt(db, "SELECT count(*) FROM sqlite_schema");
  const int applicationId = queryInt(db, "PRAGMA application_id");
  if (objects == 0 && applicationId == 0) return true;
  if (applicationId != kApplicationId) throw OpenFailure{"not a settings database"};
  const int version = queryInt(db, "PRAGMA user_version");
  if (version != kSchemaVersion) {
    throw OpenFailure{fmt::format("unknown settings schema version {}", version)};
  }
  return false;
}

void createSchema(sqlite3* db) {
  execute(db, fmt::format("BEGIN IMMEDIATE;"
                          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
                          " kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                          "PRAGMA application_id={};PRAGMA user_version={};COMMIT",
                          kApplicationId, kSchemaVersion));
}

ValueMap loadValues(sqlite3* db) {
  ValueMap values;
  Statement rows = prepare(db, "SELECT key, kind, value FROM settings");
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    std::string name(key != nullptr ? key : "",
                     static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
    StoredValue value = readRow(rows.get(), name);
    values.emplace(std::move(name), std::move(value));
  }
  if (code != SQLITE_DONE) failOpen(db, code);
  return values;
}

std::string utcTimestamp() {
  return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

constexpr std::array<std::string_view, 2> kCompanions = {"-wal", "-shm"};

bool present(const fs::path& file) {
  return fs::exists(fs::symlink_status(file));
}

// Renames and makes the rename durable before the next one, so that a power
// cut keeps the renames in their order.
void durableRename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) {
    throw StoreError(fmt::format("cannot move the unreadable settings file {} aside: {}",
                                 from.string(), systemReason(error.value())));
  }
  syncDirectory(to.parent_path());
}

// An unused "<file>.corrupt-<timestamp>[-N]" name, its companions unused too.
fs::path unusedAsideName(const fs::path& file) {
  const std::string stamp = utcTimestamp();
  fs::path aside = withSuffix(file, ".corrupt-" + stamp);
  for (int attempt = 2; present(aside) || present(withSuffix(aside, kCompanions[0])) ||
                        present(withSuffix(aside, kCompanions[1]));
       ++attempt) {
    aside = withSuffix(file, fmt::format(".corrupt-{}-{}", stamp, attempt));
  }
  return aside;
}

// Renames `file` to an unused "<file>.corrupt-<timestamp>", then its -wal and
// -shm companions alongside, and returns the new name. The main file goes
// first: once it has moved, companions left behind by a kill are recognised
// (finishInterruptedMove) and never mistaken for a fresh store's own.
fs::path moveAside(const fs::path& file) {
  const fs::path aside = unusedAsideName(file);
  durableRename(file, aside);
  for (std::string_view companion : kCompanions) {
    const fs::path from = withSuffix(file, companion);
    if (present(from)) durableRename(from, withSuffix(aside, companion));
  }
  return aside;
}

// The newest moved-aside file that lacks `companion`, if any.
std::optional<fs::path> newestAsideWithout(const fs::path& file, std::string_view companion) {
  const std::string prefix = file.filename().string() + ".corrupt-";
  std::optional<fs::path> newest;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    if (present(withSuffix(entry.path(), companion))) continue;
    if (!newest || name > newest->filename().string()) newest = entry.path();
  }
  return newest;
}

// A -wal or -shm file without its database is what a kill between the renames
// of moveAside leaves behind. It joins the file it belongs with (or is kept
// under a moved-aside name of its own) before SQLite, finding no database,
// would delete it.
void finishInterruptedMove(const fs::path& file) {
  if (present(file)) return;
  for (std::string_view companion : kCompanions) {
    const fs::path orphan = withSuffix(file, companion);
    if (!present(orphan)) continue;
    const fs::path owner = newestAsideWithout(file, companion).value_or(unusedAsideName(file));
    durableRename(orphan, withSuffix(owner, companion));
  }
}

// Why nothing can be created in `directory`, when that is the trouble (the
// error SQLite saw last is of its fallback attempt to open read-only).
std::optional<std::string> creationProblem(const fs::path& directory) {
  if (::access(directory.c_str(), W_OK | X_OK) == 0) return std::nullopt;
  return systemReason(errno);
}

// Why a store that was read cannot be written, for the player.
std::string readOnlyReason(const fs::path& file) {
  if (::access(file.c_str(), W_OK) != 0)
    return errno == EROFS ? "the file system is read-only" : "the settings file is read-only";
  if (::access(file.parent_path().c_str(), W_OK) != 0)
    return errno == EROFS ? "the file system is read-only" : "the data directory is read-only";
  return "the settings file cannot be written";
}

}  // namespace

class Store::Impl {
 public:
  // `readOnly`: writes change only the values in memory.
  Impl(fs::path file, Database db, ValueMap values, bool readOnly)
      : file_(std::move(file)),
        db_(std::move(db)),
        values_(std::move(values)),
        readOnly_(readOnly) {
    if (readOnly_) return;
    upsert_ =
        prepare(db_.get(),
                "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"
                " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = prepare(db_.get(), "DELETE FROM settings WHERE key = ?1");
  }

  const fs::path& file() const { return file_; }
  bool readOnly() const { return readOnly_; }
  const std::optional<std::string>& notice() const { return notice_; }
  void setNotice(std::string text) { notice_ = std::move(text); }

  const StoredValue* find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
  }

  template <class T>
  T read(std::string_view key) const {
    const StoredValue* value = find(key);
    const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr;
    return typed != nullptr ? *typed : T{};
  }

  // Commits the row, then updates memory: a failed write changes nothing.
  void write(std::string_view key, StoredValue value) {
    if (!readOnly_) {
      sqlite3_stmt* statement = upsert_.get();
      bindKey(statement, key);
      const int kind = static_cast<int>(value.index());
      sqlite3_bind_int(statement, 2, kind);
      std::visit([statement](const auto& v) { bindValue(statement, v); }, value);
      run(statement, fmt::format("cannot save \"{}\" as {}", key, kindName(kind)));
    }
    const auto found = values_.find(key);
    if (found != values_.end()) {
      found->second = std::move(value);
    } else {
      values_.emplace(std::string(key), std::move(value));
    }
  }

  void erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    if (!readOnly_) {
      bindKey(remove_.get(), key);
      run(remove_.get(), fmt::format("cannot erase \"{}\"", key));
    }
    values_.erase(found);
  }

  std::vector<StoreEntry> entries() const {
    std::vector<StoreEntry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_)
      all.push_back({key, value});
    std::sort(all.begin(), all.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return all;
  }

 private:
  static void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  }
  static void bindValue(sqlite3_stmt* statement, int value) {
    sqlite3_bind_int(statement, 3, value);
  }
  static void bindValue(sqlite3_stmt* statement, float value) {
    sqlite3_bind_double(statement, 3, value);
  }
  static void bindValue(sqlite3_stmt* statement, const std::string& value) {
    sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  // Steps a bound statement in autocommit mode: one committed transaction.
  void run(sqlite3_stmt* statement, std::string_view what) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
      throw StoreError(
          fmt::format("{} in {}: {}", what, file_.string(), errorText(db_.get(), code)));
    }
  }

  fs::path file_;
  Database db_;
  ValueMap values_;
  bool readOnly_;
  Statement upsert_;
  Statement remove_;
  std::optional<std::string> notice_;
};

namespace {

Database openDatabase(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  if (code != SQLITE_OK) failOpen(db.get(), code);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), 5000);
  return db;
}

std::unique_ptr<Store::Impl> openWritable(const fs::path& file) {
  const bool existed = present(file);
  Database db = openDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (sqlite3_db_readonly(db.get(), "main") == 1)
    throw OpenFailure{"the file is read-only", Cure::ReadOnly};
  // Until the file is known to be ours, closing must not checkpoint, which
  // would delete a -wal file that belongs with a damaged database.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  checkIntegrity(db.get());
  const bool empty = checkSchema(db.get());
  configure(db.get());
  if (empty) createSchema(db.get());
  ValueMap values = loadValues(db.get());
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (!existed) syncDirectory(file.parent_path());
  return std::make_unique<Store::Impl>(file, std::move(db), std::move(values), false);
}

// "file:" URI of a path, with the characters that URIs reserve escaped.
std::string fileUri(const fs::path& file, std::string_view parameters) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/-._~", c) != nullptr) {
      uri += c;
    } else {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return uri + "?" + std::string(parameters);
}

// Reads a store that cannot be written. SQLite reads a WAL database read-only
// only where its -shm file can be had; in a read-only directory without one
// the file is read as immutable.
std::unique_ptr<Store::Impl> openReadOnly(const fs::path& file) {
  std::optional<OpenFailure> lastFailure;
  for (std::string_view parameters : {"mode=ro", "mode=ro&immutable=1"}) {
    try {
      Database db = openDatabase(fileUri(file, parameters), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      checkIntegrity(db.get());
      ValueMap values = checkSchema(db.get()) ? ValueMap() : loadValues(db.get());
      return std::make_unique<Store::Impl>(file, std::move(db), std::move(values), true);
    } catch (const OpenFailure& failure) {
      if (failure.cure != Cure::ReadOnly) throw;
      lastFailure = failure;
    }
  }
  throw OpenFailure{lastFailure->reason, Cure::None};
}

}  // namespace

fs::path Store::fileIn(const fs::path& directory) {
  return directory / kFileName;
}

std::unique_ptr<Store> Store::open(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) {
    throw StoreError(fmt::format("cannot create the data directory {}: {}", directory.string(),
                                 error.message()));
  }
  const fs::path file = fileIn(directory);
  finishInterruptedMove(file);
  const bool existed = present(file);
  OpenFailure failure;
  try {
    return std::unique_ptr<Store>(new Store(openWritable(file)));
  } catch (const OpenFailure& caught) {
    failure = caught;
  }
  if (!existed) {
    throw StoreError(fmt::format("cannot create the settings file {}: {}", file.string(),
                                 creationProblem(directory).value_or(failure.reason)));
  }
  if (failure.cure == Cure::ReadOnly) {
    try {
      std::unique_ptr<Impl> readOnly = openReadOnly(file);
      readOnly->setNotice(fmt::format(
          "Progress cannot be saved: {}; the game goes on with the saved settings of {}",
          readOnlyReason(file), file.string()));
      return std::unique_ptr<Store>(new Store(std::move(readOnly)));
    } catch (const OpenFailure& caught) {
      failure = caught;
    }
  }
  if (failure.cure == Cure::None) {
    throw StoreError(
        fmt::format("cannot open the settings file {}: {}", file.string(), failure.reason));
  }
  const fs::path aside = moveAside(file);
  try {
    std::unique_ptr<Impl> fresh = openWritable(file);
    fresh->setNotice(fmt::format(
        "Saved settings could not be read ({}); starting with default settings. The old file "
        "was kept as {}",
        failure.reason, aside.string()));
    return std::unique_ptr<Store>(new Store(std::move(fresh)));
  } catch (const OpenFailure& caught) {
    throw StoreError(
        fmt::format("cannot start a new settings file {}: {}", file.string(), caught.reason));
  }
}

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() = default;

int Store::getInt(std::string_view key) const {
  return impl_->read<int>(key);
}
float Store::getFloat(std::string_view key) const {
  return impl_->read<float>(key);
}
std::string Store::getString(std::string_view key) const {
  return impl_->read<std::string>(key);
}
void Store::setInt(std::string_view key, int value) {
  impl_->write(key, value);
}
void Store::setFloat(std::string_view key, float value) {
  impl_->write(key, value);
}
void Store::setString(std::string_view key, std::string_view value) {
  impl_->write(key, std::string(value));
}

bool Store::hasKey(std::string_view key) const {
  return impl_->find(key) != nullptr;
}

std::optional<StoredValue> Store::get(std::string_view key) const {
  const StoredValue* value = impl_->find(key);
  return value != nullptr ? std::optional<StoredValue>(*value) : std::nullopt;
}

void Store::erase(std::string_view key) {
  impl_->erase(key);
}
std::vector<StoreEntry> Store::entries() const {
  return impl_->entries();
}
const fs::path& Store::file() const {
  return impl_->file();
}
bool Store::readOnly() const {
  return impl_->readOnly();
}
const std::optional<std::string>& Store::notice() const {
  return impl_->notice();
}

namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

fs::path resolveDataDirectory(const std::optional<fs::path>& explicitDir) {
  if (explicitDir && !explicitDir->empty()) return *explicitDir;
  if (auto dir = environment("HAULSTRIKE_DATA_DIR")) return *dir;
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "haulstrike";
  }
  if (auto home = environment("HOME")) return fs::path(*home) / ".local/share/haulstrike";
  throw StoreError("no data directory: set HAULSTRIKE_DATA_DIR or HOME");
}

}  // namespace hs
