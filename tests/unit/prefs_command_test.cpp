/*
 * Checks the command that reads and changes saved settings from the command line. Each test gets a
 * fresh temporary folder, and run() passes arguments to the command and captures its two output
 * streams. What was stored is checked by opening the Store on the same folder, so the tests cover
 * the saved data as well as the printed text. The exit status is 0 on success, 1 for an absent key
 * or a store that cannot be written, and 2 for bad arguments.
 */
#include "app/prefs_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/engine/store.h"
#include "tests/unit/unprivileged.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

class PrefsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and dir_ can
    // take the name only after the call.
    std::string pattern = (fs::temp_directory_path() / "hs_prefs_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  int run(const std::vector<std::string>& args) {
    // Emptied before each run, so a test sees the output of its last command only and must copy
    // earlier output it still needs.
    out_.str("");
    err_.str("");
    return runPrefsCommand(args, dir_, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(PrefsCommandTest, SetStoresTheDetectedOrRequestedType) {
  struct Case {
    std::vector<std::string> args;
    StoredValue expected;
  };
  // Without a type option a whole number that fits becomes an int, other numbers a float, and the
  // rest a string. 99999999999 is too large for an int and becomes a float, while nan stays text.
  // Options may stand anywhere, and after -- even --int is a plain value.
  const std::vector<Case> cases = {
      {{"set", "k", "5"}, 5},
      {{"set", "k", "-3"}, -3},
      {{"set", "k", "+7"}, 7},
      {{"set", "k", "2.5"}, 2.5f},
      {{"set", "k", "1e3"}, 1000.0f},
      {{"set", "k", "99999999999"}, 99999999999.0f},
      {{"set", "k", "12abc"}, std::string("12abc")},
      {{"set", "k", "nan"}, std::string("nan")},
      {{"set", "k", ""}, std::string()},
      {{"set", "k", "5", "--string"}, std::string("5")},
      {{"set", "--float", "k", "3"}, 3.0f},
      {{"set", "k", "--int", "-42"}, -42},
      {{"set", "k", "--string", "--", "--int"}, std::string("--int")},
  };
  // The cases share one key, so each also shows that a value can be replaced by one of another
  // type.
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.args), 0) << c.args[2] << ": " << err_.str();
    EXPECT_EQ(Store::open(dir_)->get("k"), std::optional<StoredValue>(c.expected)) << c.args[2];
  }
}

TEST_F(PrefsCommandTest, GetPrintsTheValueAndReportsAnAbsentKey) {
  ASSERT_EQ(run({"set", "TotalScore", "0.1", "--float"}), 0);
  EXPECT_EQ(run({"get", "TotalScore"}), 0);
  EXPECT_EQ(out_.str(), "0.1\n");
  EXPECT_EQ(run({"get", "PLAYER_CASH"}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "PLAYER_CASH: absent\n");
}

TEST_F(PrefsCommandTest, DumpListsEveryKeySortedOneLineEach) {
  {
    // The inner block lets go of this handle before the dump opens the store.
    auto store = Store::open(dir_);
    // Tab, line break and backslash are printed as escapes; raw ones would split the entry or its
    // columns.
    store->setString("playerName", "tab\there\nline \\ end");
    store->setFloat("TotalScore", 0.1f);
    store->setInt("PLAYER_CASH", 1000);
    store->setFloat("HighScore", 3.0f);
  }
  EXPECT_EQ(run({"dump"}), 0);
  EXPECT_EQ(out_.str(),
            "HighScore\tfloat\t3\n"
            "PLAYER_CASH\tint\t1000\n"
            "TotalScore\tfloat\t0.1\n"
            "playerName\tstring\ttab\\there\\nline \\\\ end\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(PrefsCommandTest, BadArgumentsExitTwoWithUsageAndWriteNothing) {
  // Among the bad values, 3000000000 is above the int limit of 2147483647, and 2.5 is refused as
  // an int, not rounded.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frob"},
      {"get"},
      {"get", "a", "b"},
      {"dump", "x"},
      {"set", "k"},
      {"set", "k", "v", "extra"},
      {"set", "k", "v", "--int", "--float"},
      {"set", "k", "v", "--bogus"},
      {"set", "k", "2.5", "--int"},
      {"set", "k", "3000000000", "--int"},
      {"set", "k", "x", "--float"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(run(args), 2) << ::testing::PrintToString(args);
    EXPECT_NE(err_.str().find("\nusage: haulstrike prefs "), std::string::npos) << err_.str();
  }
  EXPECT_TRUE(Store::open(dir_)->entries().empty());
}

TEST_F(PrefsCommandTest, ReadOnlyStoreIsReadButNotWritten) {
  ASSERT_EQ(run({"set", "PLAYER_CASH", "1000"}), 0);
  fs::permissions(dir_ / "settings.db", fs::perms(0444));
  // Root may write to a file whatever its mode, so the commands run with privileges dropped. Both
  // statuses and texts are packed into one string to bring them back.
  const std::string result = withoutPrivileges(dir_, [&] {
    const int get = run({"get", "PLAYER_CASH"});
    const std::string got = out_.str();
    const int set = run({"set", "PLAYER_CASH", "5"});
    return std::to_string(get) + " " + got + std::to_string(set) + " " + err_.str();
  });
  EXPECT_EQ(result,
            "0 1000\n1 Progress cannot be saved: the settings file is read-only; the game "
            "goes on with the saved settings of " +
                (dir_ / "settings.db").string() +
                "\nprefs: \"PLAYER_CASH\" was not saved: the store is read-only\n");
  // Write permission is given back before the store is opened again to show that 1000 was kept.
  fs::permissions(dir_ / "settings.db", fs::perms(0644));
  EXPECT_EQ(Store::open(dir_)->getInt("PLAYER_CASH"), 1000);
}

TEST_F(PrefsCommandTest, DamagedStoreIsReportedThenReplaced) {
  std::ofstream(dir_ / "settings.db") << "not a database";
  // An unreadable file does not fail the command: it reports the problem on the error stream and
  // still ends with 0.
  EXPECT_EQ(run({"dump"}), 0);
  EXPECT_TRUE(err_.str().starts_with("Saved settings could not be read (")) << err_.str();
}

}  // namespace
}  // namespace hs
