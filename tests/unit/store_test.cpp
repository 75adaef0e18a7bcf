/*
 * Exercises the settings store against real files, in a temporary directory that each fixture test
 * gets to itself. Many tests write through one Store, destroy it and open a second on the same
 * directory, so the values they compare have come back from disk and not from memory. Failures are
 * provoked from outside the store: a trigger that aborts inserts, damaged bytes, permission bits,
 * a full-disk switch and a killed child process. Where a database cannot be read, the tests follow
 * the bad file to its moved-aside name and compare its bytes, then check the fresh store that took
 * its place. A separate test covers how the data directory is chosen from the environment.
 */
#include "platform/engine/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/crash/vfs_shim.h"
#include "tests/unit/unprivileged.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string, and dir_ takes it only once the directory exists.
    std::string pattern = (fs::temp_directory_path() / "hs_store_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Deleting the entries needs write permission on the directory, so tests that tighten the mode
  // of dir_ put it back to 0755 before they end.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dbFile() const { return dir_ / "settings.db"; }

  // The moved-aside database files (not their -wal and -shm companions).
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(dir_)) {
      const std::string name = item.path().filename().string();
      if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        found.push_back(item.path());
      }
    }
    // Directory iteration has no defined order. Sorting makes front() repeatable and lets two
    // calls be compared with ==.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
};

// Reads in binary mode, so embedded NULs and line ends come through as stored. A file that cannot
// be opened gives an empty string and no exception, so a missing file shows up as a failed
// comparison.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes can be read by the
  // very next line. Existing content is replaced, and the parent directory must already exist.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a database file through a connection of its own.
void executeOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates the file when it is missing, which the foreign-schema case relies on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  // The message is copied and the connection closed before the assertion, because a failing ASSERT
  // returns at once and would skip the cleanup. It leaves only this helper; the calling test goes
  // on.
  const std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << text;
}

TEST_F(StoreTest, FreshStoreReadsDefaultsAndCreatesItsFile) {
  // Neither "a" nor "b" exists yet, so open has to create the whole chain of directories.
  const fs::path nested = dir_ / "a" / "b";
  auto store = Store::open(nested);
  EXPECT_EQ(store->getInt("PLAYER_CASH"), 0);
  EXPECT_EQ(store->getFloat("TotalScore"), 0.0f);
  EXPECT_EQ(store->getString("playerName"), "");
  EXPECT_FALSE(store->hasKey("PLAYER_CASH"));
  EXPECT_FALSE(store->get("PLAYER_CASH").has_value());
  EXPECT_TRUE(store->entries().empty());
  EXPECT_FALSE(store->notice().has_value());
  EXPECT_EQ(store->file(), nested / "settings.db");
  EXPECT_TRUE(fs::exists(nested / "settings.db"));
}

TEST_F(StoreTest, ValuesKeepTheirExactTypeAndValueAcrossReopen) {
  // The rows sit at the edges of each type: both int limits, the smallest denormal float,
  // infinity, and an empty string that must stay distinct from a missing key. The strings with a
  // NUL give their length explicitly, since the literal alone would end there: "a\0b" is 3 bytes
  // and the odd key is 18.
  const std::vector<StoreEntry> written = {
      {"int.max", std::numeric_limits<int>::max()},
      {"int.min", std::numeric_limits<int>::min()},
      {"float.tenth", 0.1f},
      {"float.negative", -1234.5f},
      {"float.tiny", std::numeric_limits<float>::denorm_min()},
      {"float.inf", std::numeric_limits<float>::infinity()},
      {"string.empty", std::string()},
      {"string.quote", std::string("it's'; DROP TABLE settings; --")},
      {"string.nul", std::string("a\0b", 3)},
      {"string.utf8", std::string("caf\xc3\xa9")},
      {std::string("key\twith\0odd bytes", 18), 7},
  };
  {
    // The inner scope destroys this store before the second one opens, so the checks below cannot
    // be answered from its memory.
    auto store = Store::open(dir_);
    for (const auto& entry : written) {
      // The type held in the variant picks the setter, so each row goes in through the call for
      // its own type.
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) store->setInt(entry.key, v);
            if constexpr (std::is_same_v<T, float>) store->setFloat(entry.key, v);
            if constexpr (std::is_same_v<T, std::string>) store->setString(entry.key, v);
          },
          entry.value);
    }
  }
  auto store = Store::open(dir_);
  EXPECT_FALSE(store->notice().has_value());
  for (const auto& entry : written) {
    // Comparing whole variants checks the type as well as the value: an int 7 that came back as
    // 7.0f would fail.
    EXPECT_EQ(store->get(entry.key), std::optional<StoredValue>(entry.value)) << entry.key;
  }
  const auto entries = store->entries();
  // The count would expose a key cut off at its NUL and merged with another, or a row that was
  // never written. The rows above are not in key order, so the sorted result is the work of
  // entries().
  ASSERT_EQ(entries.size(), written.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
}

// NaN compares unequal even to itself, so it cannot be a row in the equality test above and is
// checked with isnan.
TEST_F(StoreTest, NanFloatSurvivesReopen) {
  Store::open(dir_)->setFloat("f", std::numeric_limits<float>::quiet_NaN());
  auto store = Store::open(dir_);
  EXPECT_FALSE(store->notice().has_value());
  EXPECT_TRUE(std::isnan(store->getFloat("f")));
}

// Typed reads do not convert: the int 5 does not read as 5.0f, and the string "7" does not read as
// the int 7. The last three checks show that the mismatched reads left the stored values alone.
TEST_F(StoreTest, ReadingAnotherTypeThanStoredGivesTheDefault) {
  auto store = Store::open(dir_);
  store->setInt("i", 5);
  store->setFloat("f", 2.5f);
  store->setString("s", "7");
  EXPECT_EQ(store->getFloat("i"), 0.0f);
  EXPECT_EQ(store->getString("i"), "");
  EXPECT_EQ(store->getInt("f"), 0);
  EXPECT_EQ(store->getString("f"), "");
  EXPECT_EQ(store->getInt("s"), 0);
  EXPECT_EQ(store->getFloat("s"), 0.0f);
  EXPECT_EQ(store->getInt("i"), 5);
  EXPECT_EQ(store->getFloat("f"), 2.5f);
  EXPECT_EQ(store->getString("s"), "7");
}

// A key holds one value whatever its type, so writing "three" removes the 3 instead of keeping an
// int and a string side by side.
TEST_F(StoreTest, OverwritingWithAnotherTypeReplacesTheValue) {
  {
    auto store = Store::open(dir_);
    store->setInt("k", 3);
    store->setString("k", "three");
    store->setInt("gone", 1);
    store->erase("gone");
    // Erasing a key that was never stored must pass without an error.
    store->erase("never-written");
    EXPECT_EQ(store->getInt("k"), 0);
    EXPECT_EQ(store->getString("k"), "three");
  }
  auto store = Store::open(dir_);
  EXPECT_EQ(store->get("k"), std::optional<StoredValue>(std::string("three")));
  EXPECT_FALSE(store->hasKey("gone"));
  EXPECT_EQ(store->entries().size(), 1u);
}

TEST_F(StoreTest, FailedWriteThrowsAndLeavesMemoryUnchanged) {
  auto store = Store::open(dir_);
  store->setInt("kept", 1);
  // A second connection puts the trigger into the live database. It fires before an insert, so it
  // refuses both the overwrite of "kept" and the new key, and its text should turn up in the
  // StoreError.
  executeOn(dbFile(),
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON settings BEGIN"
            " SELECT RAISE(ABORT, 'disk refused'); END;");
  try {
    store->setInt("kept", 2);
    FAIL() << "the write should have failed";
  } catch (const StoreError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("disk refused"), std::string::npos) << text;
    // The error text has to fit on a single line.
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  }
  EXPECT_THROW(store->setString("new", "x"), StoreError);
  // What memory reports may not run ahead of the disk: "kept" is still 1 and "new" does not exist.
  EXPECT_EQ(store->getInt("kept"), 1);
  EXPECT_FALSE(store->hasKey("new"));
  // One failed write does not spoil the store. With the trigger gone the same object saves 3, and
  // another Store opened beside it reads that from the file.
  executeOn(dbFile(), "DROP TRIGGER refuse_insert;");
  store->setInt("kept", 3);
  EXPECT_EQ(Store::open(dir_)->getInt("kept"), 3);
}

struct DamagedFile {
  // Ends up in the name of the generated test, so it may hold only letters, digits and
  // underscores.
  const char* name;
  // Leaves a damaged settings file at `file`.
  void (*damage)(const fs::path& file);
};

const DamagedFile kDamagedFiles[] = {
    {"GarbageBytes",
     [](const fs::path& file) { writeBytes(file, std::string(3000, '\x5a') + "not a database"); }},
    {"ForeignSchema",
     [](const fs::path& file) {
       // A valid SQLite database, but without the tables of a settings store, so a check that the
       // file merely opens would not catch it.
       executeOn(file, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('x');");
     }},
    {"UnknownValueKind",
     [](const fs::path& file) {
       Store::open(file.parent_path())->setInt("ok", 1);
       // The table accepts this row, but 9 is not a kind the store knows. The good row "ok" does
       // not save the file: the test expects no entries at all afterwards.
       executeOn(file, "INSERT INTO settings VALUES('odd', 9, x'00');");
     }},
    {"TruncatedPages",
     [](const fs::path& file) {
       {
         // The scope closes the store before the file is cut. Forty values of 3000 bytes make
         // about 120,000 bytes, so halving the file removes whole pages that the database still
         // refers to.
         auto store = Store::open(file.parent_path());
         for (int i = 0; i < 40; ++i)
           store->setString("key" + std::to_string(i), std::string(3000, 'v'));
       }
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
};

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// Runs once for each row above. Whatever the damage, open must not throw: it gives an empty store,
// a one-line notice naming the moved file, and that file with its bytes untouched.
TEST_P(DamagedStoreTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
  GetParam().damage(dbFile());
  // Has to be read before open, which moves the file away and puts a new database under the same
  // name.
  const std::string original = readBytes(dbFile());

  auto store = Store::open(dir_);
  ASSERT_TRUE(store->notice().has_value());
  const std::string& notice = *store->notice();
  EXPECT_TRUE(notice.starts_with("Saved settings could not be read (")) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
  EXPECT_TRUE(store->entries().empty());

  const auto aside = movedAside();
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(notice.find(aside.front().string()), std::string::npos) << notice;
  // Comparing inside EXPECT_TRUE keeps a large binary file out of the failure output.
  EXPECT_TRUE(readBytes(aside.front()) == original) << "the moved file was changed";

  store->setInt("after", 4);
  store.reset();
  auto reopened = Store::open(dir_);
  EXPECT_FALSE(reopened->notice().has_value());
  EXPECT_EQ(reopened->getInt("after"), 4);
  // The second start finds a good database, so it gives no notice and moves nothing more.
  EXPECT_EQ(movedAside(), aside);
}

// The generator names each test after its row, for example ending in "/GarbageBytes" in place of
// an index.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// SQLite finds a journal by name, as the database name plus "-wal". Both files must therefore move
// together and keep matching names, or the old journal would lie where the fresh database looks
// for its own.
TEST_F(StoreTest, GarbageJournalIsMovedWithItsDatabase) {
  writeBytes(dbFile(), "garbage");
  writeBytes(fs::path(dbFile().string() + "-wal"), "stale journal");
  auto store = Store::open(dir_);
  ASSERT_TRUE(store->notice().has_value());
  const auto aside = movedAside();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(readBytes(aside.front()), "garbage");
  EXPECT_EQ(readBytes(fs::path(aside.front().string() + "-wal")), "stale journal");
}

// Both rounds can fall within the same second, so a name made only from the time could collide and
// the second file would replace the first.
TEST_F(StoreTest, SecondDamagedFileGetsItsOwnName) {
  for (int round = 0; round < 2; ++round) {
    writeBytes(dbFile(), "garbage " + std::to_string(round));
    EXPECT_TRUE(Store::open(dir_)->notice().has_value());
  }
  const auto aside = movedAside();
  ASSERT_EQ(aside.size(), 2u);
  // A set, because the order of the two names need not follow the order of the rounds.
  const std::set<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"garbage 0", "garbage 1"}));
}

TEST_F(StoreTest, UncreatableDirectoryIsAStoreError) {
  // A regular file stands where a parent directory is needed, so creating "sub" fails even for
  // root. The failure must arrive as a StoreError, not as a filesystem exception.
  writeBytes(dir_ / "file", "x");
  EXPECT_THROW(Store::open(dir_ / "file" / "sub"), StoreError);
}

// What opening the store said: its notice or error, its values, whether it is read-only.
std::string openAndDescribe(const fs::path& dir) {
  // Everything, errors included, is turned into one string, because withoutPrivileges may run this
  // in a child process and only text comes back through its pipe.
  try {
    auto store = Store::open(dir);
    std::string text = store->notice().value_or("no notice");
    text += "; cash " + std::to_string(store->getInt("PLAYER_CASH"));
    if (store->readOnly()) {
      store->setInt("PLAYER_CASH", 5);  // kept in memory only
      text += "; read-only, cash in memory " + std::to_string(store->getInt("PLAYER_CASH"));
    }
    return text;
  } catch (const StoreError& e) {
    return std::string("error: ") + e.what();
  }
}

// A store that can be read but not written is read, and the player is told
// that progress cannot be saved; nothing is moved aside.
TEST_F(StoreTest, ReadOnlyStoreIsReadAndProgressIsNotSaved) {
  struct Case {
    const char* name;
    fs::perms file, directory;
    const char* expected;
  };
  const Case cases[] = {
      {"read-only file", fs::perms(0444), fs::perms(0755),
       "Progress cannot be saved: the settings file is read-only; the game goes on with the saved "
       "settings of "},
      {"read-only directory", fs::perms(0644), fs::perms(0555),
       "Progress cannot be saved: the data directory is read-only; the game goes on with the "
       "saved settings of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir_, fs::perms(0755));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The store is filled and closed while the directory is still writable; the modes are
    // tightened only after that.
    Store::open(dir_)->setInt("PLAYER_CASH", 1000);
    fs::permissions(dbFile(), c.file);
    fs::permissions(dir_, c.directory);
    // As root, the helper first gives the files to the unprivileged user, so the owner bits of
    // 0444 and 0555 are the ones that count. The text shows both sides: 1000 read from disk, then
    // 5 held in memory.
    EXPECT_EQ(withoutPrivileges(dir_, [&] { return openAndDescribe(dir_); }),
              c.expected + dbFile().string() + "; cash 1000; read-only, cash in memory 5");
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(dbFile(), fs::perms(0644));
    EXPECT_TRUE(movedAside().empty());
    // The 5 written in read-only mode never reached the file.
    EXPECT_EQ(Store::open(dir_)->getInt("PLAYER_CASH"), 1000);
  }
}

TEST_F(StoreTest, UnwritableDirectoryWithoutAStoreSaysItCannotCreateIt) {
  // Creating and renaming files both need write permission on the directory, so 0555 blocks a new
  // database as well as moving a bad one aside. Each case has its own message.
  fs::permissions(dir_, fs::perms(0555));
  EXPECT_EQ(withoutPrivileges(dir_, [&] { return openAndDescribe(dir_); }),
            "error: cannot create the settings file " + dbFile().string() + ": permission denied");
  writeBytes(dbFile(), "garbage");  // root may still write here
  EXPECT_EQ(withoutPrivileges(dir_, [&] { return openAndDescribe(dir_); }),
            "error: cannot move the unreadable settings file " + dbFile().string() +
                " aside: permission denied");
  fs::permissions(dir_, fs::perms(0755));
  // When the bad file cannot be moved, open gives up and leaves it as it was; it does not
  // overwrite it.
  EXPECT_EQ(readBytes(dbFile()), "garbage");
}

// A full disk is called that, whether it shows at start (growing the shared
// memory, writing the first page) or on a later write.
TEST_F(StoreTest, FullDiskSaysNoSpaceLeft) {
  // The switch is flipped around three stages, each with its own wording: creating the file,
  // opening an existing one, and writing through a store that is already open.
  crash::ShimVfs shim;
  shim.setDiskFull(true);
  EXPECT_EQ(openAndDescribe(dir_), "error: cannot create the settings file " + dbFile().string() +
                                       ": no space left on device");
  shim.setDiskFull(false);
  auto store = Store::open(dir_);
  store->setInt("PLAYER_CASH", 1000);
  store.reset();
  shim.setDiskFull(true);
  EXPECT_EQ(openAndDescribe(dir_), "error: cannot open the settings file " + dbFile().string() +
                                       ": no space left on device");
  shim.setDiskFull(false);
  // Opened while there is still space, so that the failure falls on the write and not on the
  // start.
  store = Store::open(dir_);
  shim.setDiskFull(true);
  try {
    store->setInt("PLAYER_CASH", 2000);
    FAIL() << "the write should have failed";
  } catch (const StoreError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot save \"PLAYER_CASH\" as int in " + dbFile().string() +
                                         ": no space left on device");
  }
  shim.setDiskFull(false);
  // The refused 2000 is not visible in memory either. The check after it shows that a full disk is
  // not mistaken for a damaged file.
  EXPECT_EQ(store->getInt("PLAYER_CASH"), 1000);
  EXPECT_TRUE(movedAside().empty());
}

// A kill between the renames of moving a damaged store aside leaves its -wal
// and -shm behind; the next start moves them to the file they belong with
// before SQLite, seeing no database, could delete them.
TEST_F(StoreTest, KillBetweenTheRenamesOfAMoveAsideLosesNothing) {
  // With renamed at 1 only the main file has moved, and -wal and -shm still carry the live name.
  // At 2 the -wal has moved as well and only -shm is left behind.
  for (int renamed = 1; renamed <= 2; ++renamed) {
    SCOPED_TRACE(renamed);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path aside = dir_ / "settings.db.corrupt-20260101T000000Z";
    writeBytes(aside, "damaged");  // the main file moved first, as moveAside does
    if (renamed == 2)
      writeBytes(fs::path(aside.string() + "-wal"), "its journal");
    else
      writeBytes(fs::path(dbFile().string() + "-wal"), "its journal");
    writeBytes(fs::path(dbFile().string() + "-shm"), "its index");

    auto store = Store::open(dir_);
    EXPECT_EQ(readBytes(aside), "damaged");
    EXPECT_EQ(readBytes(fs::path(aside.string() + "-wal")), "its journal");
    EXPECT_EQ(readBytes(fs::path(aside.string() + "-shm")), "its index");
    // The leftovers join the existing name; no second moved-aside file appears.
    EXPECT_EQ(movedAside(), std::vector<fs::path>{aside});
    store->setInt("after", 1);
    store.reset();
    EXPECT_EQ(Store::open(dir_)->getInt("after"), 1);
  }
}

TEST_F(StoreTest, JournalWithoutAnyDatabaseIsKeptNotDeleted) {
  // Unlike the test above, no moved-aside database exists that this journal could join, so it has
  // to get a name of its own.
  writeBytes(fs::path(dbFile().string() + "-wal"), "a stray journal");
  auto store = Store::open(dir_);
  // The open store may have a -wal of its own under this name, so the file may exist; it just must
  // not hold the old text.
  EXPECT_FALSE(fs::exists(dbFile().string() + "-wal") &&
               readBytes(fs::path(dbFile().string() + "-wal")) == "a stray journal");
  std::vector<std::string> kept;
  // The search goes by content, because the middle part of the new name is not known beforehand.
  for (const auto& entry : fs::directory_iterator(dir_))
    if (readBytes(entry.path()) == "a stray journal") kept.push_back(entry.path().filename());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].starts_with("settings.db.corrupt-") && kept[0].ends_with("-wal")) << kept[0];
}

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the change, since setenv can invalidate the pointer that
    // getenv returned.
    saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Undoing in reverse makes the oldest value win when a name was set twice: from /a to /b to
    // /c, the saved values are /a and /b, and /a is written last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  // nullopt records that the variable was not set at all, which differs from being set to an empty
  // string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(ResolveDataDirectoryTest, FollowsPrecedence) {
  struct Case {
    std::optional<fs::path> explicitDir;
    const char* dataDir;
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  // The explicit path comes first, then HAULSTRIKE_DATA_DIR, both used as given; XDG_DATA_HOME and
  // HOME get a subdirectory added. An empty path or empty variable counts as not given, and a
  // relative XDG_DATA_HOME is passed over for HOME.
  const Case cases[] = {
      {fs::path("/given"), "/env", "/xdg", "/home/u", "/given"},
      {std::nullopt, "/env", "/xdg", "/home/u", "/env"},
      {fs::path(), "/env", "/xdg", "/home/u", "/env"},
      {std::nullopt, "", "/xdg", "/home/u", "/xdg/haulstrike"},
      {std::nullopt, nullptr, "/xdg", "/home/u", "/xdg/haulstrike"},
      {std::nullopt, nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/haulstrike"},
      {std::nullopt, nullptr, nullptr, "/home/u", "/home/u/.local/share/haulstrike"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so its destructor restores the environment before the next case
    // starts.
    ScopedEnvironment env;
    env.set("HAULSTRIKE_DATA_DIR", c.dataDir);
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(resolveDataDirectory(c.explicitDir), c.expected) << c.expected;
  }
  ScopedEnvironment none;
  none.set("HAULSTRIKE_DATA_DIR", nullptr);
  none.set("XDG_DATA_HOME", nullptr);
  none.set("HOME", nullptr);
  EXPECT_THROW(resolveDataDirectory(std::nullopt), StoreError);
}

int valueFor(int index) {
  // Differs from the index itself, so a value stored under the wrong key is noticed: 0 gives 1 and
  // 3 gives 22. The child's highest index, 999,999, gives 6,999,994, which fits an int.
  return index * 7 + 1;
}

// The child writes keys until it is killed, reporting each index after its
// write returned; every reported write must be in the reopened store.
TEST_F(StoreTest, EveryReturnedWriteSurvivesAKill) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    try {
      auto store = Store::open(dir_);
      for (int i = 0; i < 1'000'000; ++i) {
        store->setInt("k" + std::to_string(i), valueFor(i));
        // The index is sent only after setInt has returned, so a report proves a finished write.
        // The child leaves through _exit, which keeps it from running the rest of the test
        // program; codes 3 and 4 tell a store error from a pipe error.
        if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
      }
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  // The parent must give up its write end, or the draining loop below would wait forever for an
  // end of file after the child is dead.
  close(pipeFds[1]);
  int received = 0;
  int last = -1;
  int index = 0;
  while (received < 40 && read(pipeFds[0], &index, sizeof index) == sizeof index) {
    last = index;
    ++received;
  }
  // SIGKILL cannot be caught, so no destructor or final flush runs in the child.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Reports still waiting in the pipe are also writes that returned, so last can be well past the
  // fortieth.
  while (read(pipeFds[0], &index, sizeof index) == sizeof index)
    last = index;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;
  ASSERT_GE(received, 40);

  auto store = Store::open(dir_);
  EXPECT_FALSE(store->notice().has_value());
  // Stops at last and does not count entries, because the child may have stored one more key that
  // it had no time to report.
  for (int i = 0; i <= last; ++i) {
    ASSERT_EQ(store->get("k" + std::to_string(i)), std::optional<StoredValue>(valueFor(i)))
        << "k" << i << " of " << last;
  }
}

}  // namespace
}  // namespace hs
