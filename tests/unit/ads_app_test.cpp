// The ad options of the command line (--ad, --ad-report) and check-data's
// reading of ads.json, on a one-scene assets directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/check_data.h"
#include "app/command_line.h"
#include "app/play.h"
#include "app/registration.h"
#include "platform/ads/simulation.h"

namespace hs::app {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary directory holding the smallest assets tree the program
// accepts: a build list with one scene and that scene without objects. Commands run inside the
// test process, so settings they leave in process-wide state can be inspected afterwards and have
// to be cleared between tests.
class AdsAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hs_ads_app_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so dir_ may be taken from the string
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(assets() / "scenes");
    std::ofstream(assets() / "build.json")
        << R"({"scenes": [{"name": "empty", "path": "scenes/empty.json"}]})";
    std::ofstream(assets() / "scenes" / "empty.json") << R"({"scene": "empty", "objects": []})";
  }
  void TearDown() override {
    // The overrides belong to no engine and outlive a command, so without this one test's settings
    // would reach the next.
    ads::setAdOverrides({});
    fs::remove_all(dir_);
  }

  fs::path assets() const { return dir_ / "assets"; }
  int commandLine(std::vector<std::string> args) {
    std::vector<std::string> all = {"haulstrike", "--assets-dir", assets().string(), "--data-dir",
                                    (dir_ / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer into the strings of `all`, which must not grow or be changed in length
    // from here on.
    std::vector<char*> argv;
    for (std::string& arg : all)
      argv.push_back(arg.data());
    return runCommandLine(static_cast<int>(argv.size()), argv.data());
  }

  fs::path dir_;
};

// The four settings fail differently: an unknown key, a rate above 1, a missing value and a word
// that is no boolean. Each must end the command with status 2.
TEST_F(AdsAppTest, BadAdSettingIsAUsageError) {
  for (const char* bad : {"admob.speed=1", "admob.fillRate=2", "seed", "orvexSupported=maybe"})
    EXPECT_EQ(commandLine({"play", "--headless", "--frames", "1", "--ad", bad}), 2) << bad;
}

TEST_F(AdsAppTest, AdSettingsReachTheSimulation) {
  ASSERT_EQ(commandLine({"play", "--headless", "--frames", "1", "--ad", "noFillMessage=Nothing",
                         "--ad", "facebook.fillRate=0.25"}),
            0);
  // No ads.json exists here, so both values can only come from the overrides the command left set
  // in this process.
  ads::AdConfig config = ads::loadAdConfig(assets() / "ads.json");
  EXPECT_EQ(config.noFillMessage, "Nothing");
  EXPECT_DOUBLE_EQ(config.of(ads::Network::Facebook).fillRate, 0.25);
}

// One bad value discards the whole file, including its valid seed, while the overrides are still
// applied on top of the defaults.
TEST_F(AdsAppTest, BadSettingsFileKeepsTheCommandLineOverrides) {
  std::ofstream(assets() / "ads.json") << R"({"admob": {"fillRate": "high"}, "seed": 4})";
  ads::setAdOverrides({"noFillMessage=Nothing"});
  registerAllTypes();
  Engine engine(EngineConfig{.assetsDir = assets(), .dataDir = dir_ / "data"});
  const ads::AdConfig& config = ads::simulation(engine).config();
  EXPECT_EQ(config.noFillMessage, "Nothing");
  EXPECT_DOUBLE_EQ(config.of(ads::Network::AdMob).fillRate, 1.0);
  // The simulation mixes its configured seed with the engine's by XOR. The default seed is
  // expected in that mix, not the 4 from the rejected file.
  EXPECT_EQ(config.seed, ads::AdConfig{}.seed ^ engine.config().seed);
}

TEST_F(AdsAppTest, AdReportIsPrintedAtTheEndOfPlay) {
  PlayOptions options{
      .assetsDir = assets(), .dataDir = dir_ / "data", .headless = true, .frames = 3};
  for (bool report : {false, true}) {
    options.adReport = report;
    std::ostringstream out, err;
    ASSERT_EQ(runPlay(options, out, err), 0) << err.str();
    std::string text = out.str();
    // Comparing the search result with `report` checks both directions: the text must be there
    // with the option and absent without it.
    EXPECT_EQ(text.find("Ad report\n  AdMob:") != std::string::npos, report) << text;
    EXPECT_EQ(text.find("  Total:      0 impressions, 0 clicks, 0 rewards\n") != std::string::npos,
              report)
        << text;
  }
}

TEST_F(AdsAppTest, CheckDataReadsTheAdSettings) {
  std::ostringstream out, err;
  // There is no ads.json yet, and its absence is not an error.
  EXPECT_EQ(runCheckData(assets(), out, err), 0) << err.str();
  std::ofstream(assets() / "ads.json") << R"({"orvex": {"fillRate": 1.5}})";
  EXPECT_EQ(runCheckData(assets(), out, err), 1);
  EXPECT_NE(err.str().find("ads.json: expected a number in 0…1 at /orvex/fillRate"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace hs::app
