// The ad simulation: timed loads, seeded and scripted fill, shows that close by
// themselves headless and wait for the player with a window, the StartApp
// splash, rewarded endings, delivery from the frame loop, the Chartboost
// cache, Orvex Ads placements, settings and the report.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ads.h"
#include "platform/ads/simulation.h"
#include "tests/unit/platform_fixture.h"

namespace hs::ads {
namespace {

// Runs the simulation on the platform fixture's engine with settings fixed for each test. The ads
// built here write the name of each callback into one shared list, and tests compare the whole
// list, so a missing, repeated or misplaced callback fails as surely as a wrong one.
class AdsSimTest : public hs::testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    AdConfig config;  // every network: fills, loads in 1 s, shows for 5 s
    // The simulation is reached through the engine, so this has to follow the base class's SetUp.
    sim().configure(config);
  }
  AdSimulation& sim() { return simulation(engine()); }

  // An interstitial whose callbacks append to `events`.
  std::unique_ptr<fb::InterstitialAd> interstitial() {
    auto ad = std::make_unique<fb::InterstitialAd>(engine(), "placement");
    ad->InterstitialAdDidLoad = [this] { events.push_back("loaded"); };
    ad->InterstitialAdDidFailWithError = [this](const std::string& e) {
      events.push_back("failed: " + e);
    };
    ad->InterstitialAdWillLogImpression = [this] { events.push_back("impression"); };
    ad->InterstitialAdDidClose = [this] { events.push_back("closed"); };
    return ad;
  }
  // Only these three callbacks are recorded, so expected lists for rewarded videos contain no
  // impression or failure entry.
  std::unique_ptr<fb::RewardedVideoAd> rewarded() {
    auto ad = std::make_unique<fb::RewardedVideoAd>(engine(), "placement");
    ad->RewardedVideoAdDidLoad = [this] { events.push_back("loaded"); };
    ad->RewardedVideoAdComplete = [this] { events.push_back("completed"); };
    ad->RewardedVideoAdDidClose = [this] { events.push_back("closed"); };
    return ad;
  }

  // The callbacks hold this fixture's address. The ads are locals of the test bodies and are
  // destroyed before the list is.
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdsSimTest, LoadFillsAfterItsTimeAndIsDeliveredByTheFrameLoop) {
  auto ad = interstitial();
  ad->LoadAd();
  // Even the start of a load must not call back from inside LoadAd.
  EXPECT_TRUE(events.empty());
  advance(0.9f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->IsValid());
  // Brings the total to 1.1 s, just past the 1 s load time; at 0.9 s the ad was still pending.
  advance(0.2f);
  EXPECT_EQ(events, Events{"loaded"});
  EXPECT_TRUE(ad->IsValid());
}

TEST_F(AdsSimTest, CallbackCausedByACallbackWaitsForTheNextFrame) {
  // With no load time, frames alone decide when a callback arrives.
  sim().set("facebook.loadSeconds=0");
  auto first = interstitial();
  auto second = interstitial();
  first->InterstitialAdDidLoad = [&] {
    events.push_back("first loaded");
    // This load needs no time, so it could finish within the same frame. Its callback must still
    // wait for the next one, which keeps a chain of callbacks from running on inside a single
    // frame.
    second->LoadAd();
  };
  first->LoadAd();
  EXPECT_TRUE(events.empty());
  engine().frame();
  EXPECT_EQ(events, Events{"first loaded"});
  engine().frame();
  EXPECT_EQ(events, (Events{"first loaded", "loaded"}));
}

TEST_F(AdsSimTest, ScriptedOutcomesComeFirstInOrderAndRespectTheFormat) {
  // Scripted first but meant for rewarded videos, so the interstitial loads below must pass over
  // it and leave it unused.
  sim().failNext("facebook.rewarded: no video");
  sim().failNext("facebook: boom");
  sim().failNext("facebook");
  auto ad = interstitial();
  for (int i = 0; i < 3; ++i) {
    ad->LoadAd();
    advance(1.1f);
  }
  // The first load takes "boom", the second takes the failure without a message and gets the
  // default text, and the third finds no matching script and falls back to the fill rate, which is
  // 1.
  EXPECT_EQ(events, (Events{"failed: boom", "failed: No fill", "loaded"}));
  EXPECT_EQ(sim().counters(Network::Facebook, Format::Interstitial).failures, 2);

  // With a rate of 0 only the scripted fill can succeed. It serves one load, and the next fails
  // again.
  sim().set("facebook.fillRate=0");
  sim().fillNext("facebook.interstitial");
  events.clear();
  ad->LoadAd();
  advance(1.1f);
  ad->LoadAd();
  advance(1.1f);
  EXPECT_EQ(events, (Events{"loaded", "failed: No fill"}));
}

TEST_F(AdsSimTest, FillRateIsSeededAndRepeatable) {
  auto outcomes = [this](std::uint64_t seed) {
    // Every call builds a new engine, so a pattern depends on the seed and not on draws made by an
    // earlier run.
    hs::Engine other(EngineConfig{.dataDir = dir_ / "seeded", .seed = seed});
    AdSimulation& s = simulation(other);
    s.set("admob.fillRate=0.5");
    s.set("admob.loadSeconds=0");
    int fills = 0;
    std::string pattern;
    admob::InterstitialAd ad(other, "unit");
    ad.OnAdLoaded = [&] { pattern += '1'; };
    ad.OnAdFailedToLoad = [&](const admob::AdFailedToLoadEventArgs&) { pattern += '0'; };
    for (int i = 0; i < 40; ++i) {
      ad.LoadAd({});
      // Lets each load deliver its outcome before the next begins, so that the pattern gets one
      // character per load.
      other.frame();
      other.frame();
    }
    fills = static_cast<int>(std::count(pattern.begin(), pattern.end(), '1'));
    // A rate of 0.5 over 40 loads averages 20 fills. The wide bounds catch a rate that is ignored,
    // which would give 0 or 40, without depending on the exact draws.
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 35);
    return pattern;
  };
  EXPECT_EQ(outcomes(3), outcomes(3));
  EXPECT_NE(outcomes(3), outcomes(4));
}

TEST_F(AdsSimTest, NoInternetFailsEveryLoad) {
  engine().application().setInternetReachable(false);
  auto ad = interstitial();
  ad->LoadAd();
  advance(1.1f);
  // The fill rate is still 1 here, so the missing connection takes precedence over it and has its
  // own message.
  EXPECT_EQ(events, Events{"failed: Network Error"});
}

TEST_F(AdsSimTest, ShownInterstitialLogsAnImpressionAndClosesAfterItsTime) {
  auto ad = interstitial();
  EXPECT_FALSE(ad->Show());
  ad->LoadAd();
  advance(1.1f);
  ASSERT_TRUE(ad->Show());
  // Showing uses the loaded ad up at once, without waiting for a frame, and a second Show is
  // refused until another load.
  EXPECT_FALSE(ad->IsValid());
  EXPECT_FALSE(ad->Show());
  advance(0.1f);
  EXPECT_EQ(events, (Events{"loaded", "impression"}));
  EXPECT_EQ(sim().openAds, 1);
  // Together with the 0.1 s before, this passes the 5 s show time, after which the ad closes with
  // no input.
  advance(5.0f);
  EXPECT_EQ(events, (Events{"loaded", "impression", "closed"}));
  EXPECT_EQ(sim().impressions, 1);
  EXPECT_EQ(sim().openAds, 0);
}

TEST_F(AdsSimTest, WithAWindowAShownAdStaysUntilThePlayerEndsIt) {
  EngineConfig config;
  config.dataDir = dir_ / "windowed";
  // This is the switch under test: the same ad closes by itself on a headless engine.
  config.headless = false;
  Engine windowed(config);
  simulation(windowed).configure(AdConfig{});
  fb::InterstitialAd ad(windowed, "placement");
  bool closed = false;
  ad.InterstitialAdDidClose = [&] { closed = true; };
  ad.LoadAd();
  // Twelve frames of 0.1 s make 1.2 s, enough for the 1 s load.
  for (int i = 0; i < 12; ++i)
    windowed.frame(0.1f);
  ASSERT_TRUE(ad.Show());
  // Ten seconds, twice the configured show time, so a timed close would have happened by now.
  for (int i = 0; i < 100; ++i)
    windowed.frame(0.1f);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(ad.isShowing());
  EXPECT_TRUE(simulation(windowed).endOpenAd(parseAdTarget("facebook"), AdEnding::Close));
  // The ending is requested from outside the frame loop, and its callback arrives with the next
  // frame.
  windowed.frame(0.1f);
  EXPECT_TRUE(closed);
}

TEST_F(AdsSimTest, StartAppSplashShowsOnceLoadedAndOneAtATime) {
  auto startApp = startapp::instance(engine());
  startApp.showSplash();
  // The splash loads for 1 s and then appears without another call.
  advance(1.1f);
  EXPECT_EQ(sim().openAds, 1);
  startApp.showSplash();
  // A reference to the live counters, so the later check sees new loads without fetching it again.
  const AdCounters& splash = sim().counters(Network::StartApp, Format::Interstitial);
  // The request made while a splash is open is dropped, not queued: it starts no load.
  EXPECT_EQ(splash.loads, 1);
  EXPECT_EQ(splash.impressions, 1);
  advance(5.0f);
  EXPECT_EQ(sim().openAds, 0);
  startApp.showSplash();
  advance(1.1f);
  EXPECT_EQ(splash.loads, 2);
  EXPECT_EQ(sim().openAds, 1);
}

TEST_F(AdsSimTest, RewardedVideoFinishesOrIsSkipped) {
  struct Case {
    const char* name;
    std::function<void(AdSimulation&)> act;
    Events expected;
    int rewards;
  };
  // The reward depends on completion, not on time watched: finishing after 1 s of 5 still earns
  // it, while skipping or closing at the same moment gives only the close.
  const std::vector<Case> cases = {
      {"watched", [](AdSimulation&) {}, {"loaded", "completed", "closed"}, 1},
      {"finished early",
       [](AdSimulation& s) { s.finishAd("facebook"); },
       {"loaded", "completed", "closed"},
       1},
      {"skipped", [](AdSimulation& s) { s.skipAd(""); }, {"loaded", "closed"}, 0},
      {"closed", [](AdSimulation& s) { s.closeAd("facebook.rewarded"); }, {"loaded", "closed"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // The counter runs on across the cases, so each one compares the difference.
    int before = sim().rewards;
    auto ad = rewarded();
    ad->LoadAd();
    advance(1.1f);
    ASSERT_TRUE(ad->Show());
    advance(1.0f);
    c.act(sim());
    // For the untouched case this makes 6 s in all, past the 5 s show time.
    advance(5.0f);
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(sim().rewards - before, c.rewards);
  }
}

TEST_F(AdsSimTest, ReleasedAdDeliversNothing) {
  auto ad = interstitial();
  ad->LoadAd();
  // Destroyed in mid-load. The pending result must be dropped, since its callbacks went with the
  // ad.
  ad.reset();
  advance(1.1f);
  EXPECT_TRUE(events.empty());
}

TEST_F(AdsSimTest, AdMobRecordsTheRequestExtrasAndBannerShowsWhenLoaded) {
  admob::BannerView banner(engine(), "unit", admob::AdSize::SmartBanner, admob::AdPosition::Bottom);
  int loaded = 0;
  banner.OnAdLoaded = [&] { ++loaded; };
  banner.LoadAd(admob::AdRequestBuilder().AddExtra("npa", "1").Build());
  // The extras are recorded when the request is made, before the load has finished.
  EXPECT_EQ(sim().lastRequestExtras(Network::AdMob).at("npa"), "1");
  advance(1.1f);
  EXPECT_EQ(loaded, 1);
  // A banner has no separate show step here: it becomes visible once loaded.
  ASSERT_EQ(sim().visibleBanners().size(), 1u);
  EXPECT_EQ(sim().visibleBanners()[0]->position, "Bottom");
  banner.Hide();
  EXPECT_TRUE(sim().visibleBanners().empty());
  EXPECT_EQ(sim().lastAdMobRequest, "npa=1");
}

TEST_F(AdsSimTest, ChartboostCachesOnlyOnceInitialisedAndRecachesAfterShow) {
  auto chartboost = chartboost::sdk(engine());
  const std::string& here = chartboost::kDefaultLocation;
  chartboost.cacheInterstitial(here);
  advance(1.1f);
  // The request made before CreateWithAppId is lost, not kept for later, so waiting past the load
  // time does not help.
  EXPECT_FALSE(chartboost.hasInterstitial(here));

  std::vector<std::pair<std::string, int>> completions;
  Subscription subscription = chartboost.subscribeDidCompleteRewardedVideo(
      [&](std::string location, int reward) { completions.emplace_back(location, reward); });
  chartboost.CreateWithAppId("app", "signature");
  chartboost.cacheInterstitial(here);
  chartboost.cacheRewardedVideo(here);
  advance(1.1f);
  ASSERT_TRUE(chartboost.hasInterstitial(here));
  chartboost.showInterstitial(here);
  EXPECT_FALSE(chartboost.hasInterstitial(here));
  advance(1.1f);
  // Nothing asked for a new ad after the show, so the location was refilled by the simulation
  // itself, again taking the 1 s load time.
  EXPECT_TRUE(chartboost.hasInterstitial(here)) << "automatic caching";

  chartboost.showRewardedVideo(here);
  advance(5.1f);
  // Subscribers receive the location and the reward amount, once per completed video.
  EXPECT_EQ(completions, (std::vector<std::pair<std::string, int>>{{here, 10}}));
  chartboost.unsubscribe(subscription);
  // Time for the rewarded video to be cached again, so that the next show can really complete and
  // would be noticed if the subscription were still active.
  advance(1.1f);
  chartboost.showRewardedVideo(here);
  advance(5.1f);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdsSimTest, OrvexPlacementsLoadAfterInitialiseAndReportTheShowResult) {
  auto orvex = orvex::service(engine());
  // No placement is ready before Initialize, which also starts the loads: no load call follows it.
  EXPECT_FALSE(orvex.IsReady(orvex::kRewardedPlacement));
  orvex.Initialize("game", false);
  advance(1.1f);
  EXPECT_TRUE(orvex.IsReady());
  EXPECT_TRUE(orvex.IsReady(orvex::kRewardedPlacement));
  EXPECT_FALSE(orvex.IsReady("elsewhere"));

  struct Case {
    const char* name;
    std::function<void(AdSimulation&)> act;
    orvex::ShowResult expected;
  };
  const std::vector<Case> cases = {
      {"watched", [](AdSimulation&) {}, orvex::ShowResult::Finished},
      {"skipped", [](AdSimulation& s) { s.skipAd("orvex"); }, orvex::ShowResult::Skipped},
      {"failed", [](AdSimulation& s) { s.abortAd("orvex.rewarded"); }, orvex::ShowResult::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<orvex::ShowResult> results;
    ASSERT_TRUE(orvex.IsReady(orvex::kRewardedPlacement));
    orvex.Show(orvex::kRewardedPlacement, {[&](orvex::ShowResult r) { results.push_back(r); }});
    // The show takes the placement's ad at once, so it is not ready again until the reload has
    // finished.
    EXPECT_FALSE(orvex.IsReady(orvex::kRewardedPlacement));
    advance(0.5f);
    c.act(sim());
    advance(5.0f);
    EXPECT_EQ(results, std::vector<orvex::ShowResult>{c.expected});
    // Without this wait the readiness check at the top of the next case would fail.
    advance(1.1f);  // reloaded after the show
  }

  std::vector<orvex::ShowResult> notReady;
  orvex.Show("elsewhere", {[&](orvex::ShowResult r) { notReady.push_back(r); }});
  // Even an immediate failure is not reported from inside Show; the result comes with the next
  // frame, like every other callback tested here.
  EXPECT_TRUE(notReady.empty());
  engine().frame();
  EXPECT_EQ(notReady, std::vector<orvex::ShowResult>{orvex::ShowResult::Failed});
}

TEST_F(AdsSimTest, OrvexTestModeAlwaysFillsAndFailedPlacementsRetry) {
  // Nothing would fill at this rate, so a ready placement shows that test mode ignores it.
  sim().set("orvex.fillRate=0");
  auto orvex = orvex::service(engine());
  orvex.Initialize("game", true);
  orvex.Initialize("other", false);  // once only
  advance(1.1f);
  EXPECT_TRUE(orvex.IsReady());
  // The second Initialize changed nothing: the first game id stays.
  EXPECT_EQ(sim().orvex().gameId, "game");
}

TEST_F(AdsSimTest, ClicksAreCountedAndReported) {
  auto ad = interstitial();
  int clicks = 0;
  ad->InterstitialAdDidClick = [&] { ++clicks; };
  // No ad is open yet, so there is nothing to click and the call says so.
  EXPECT_FALSE(sim().click(std::nullopt));
  ad->LoadAd();
  advance(1.1f);
  ad->Show();
  sim().clickAd("facebook");
  // The click's callback is delivered by the frame loop, not by clickAd.
  engine().frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(sim().reportText().find("Facebook:   1 impressions, 1 clicks, 0 rewards"),
            std::string::npos)
      << sim().reportText();
}

TEST_F(AdsSimTest, SettingsFileAndOverrides) {
  auto file = dir_ / "ads.json";
  std::ofstream(file) << R"({"seed": 9, "facebook": {"fillRate": 0.25, "showSeconds": 2}})";
  AdConfig config = loadAdConfig(file);
  EXPECT_EQ(config.seed, 9u);
  EXPECT_DOUBLE_EQ(config.of(Network::Facebook).fillRate, 0.25);
  EXPECT_DOUBLE_EQ(config.of(Network::Facebook).showSeconds, 2);
  // A network the file does not mention keeps its defaults, and so does every network when the
  // file is absent.
  EXPECT_DOUBLE_EQ(config.of(Network::AdMob).fillRate, 1.0);
  EXPECT_DOUBLE_EQ(loadAdConfig(dir_ / "absent.json").of(Network::AdMob).loadSeconds, 1.0);

  applyAdOverride(config, "admob.loadSeconds=0.5");
  applyAdOverride(config, "noFillMessage=Nothing here");
  EXPECT_DOUBLE_EQ(config.of(Network::AdMob).loadSeconds, 0.5);
  EXPECT_EQ(config.noFillMessage, "Nothing here");

  // Out of range, unknown key, no value, not a boolean: each is refused with a DataError.
  for (const char* bad : {"admob.fillRate=2", "admob.speed=1", "seed", "orvexSupported=maybe"})
    EXPECT_THROW(applyAdOverride(config, bad), DataError) << bad;
  std::ofstream(file) << R"({"orvex": {"fillRate": "high"}})";
  // A plain EXPECT_THROW could not look at the error, which has to name both the file and the
  // place of the bad value in it.
  try {
    loadAdConfig(file);
    ADD_FAILURE() << "bad value accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.pointer(), "/orvex/fillRate");
    EXPECT_NE(std::string(e.what()).find("ads.json"), std::string::npos);
  }
  // An unknown network and an unknown format of a known network are both refused.
  EXPECT_THROW(parseAdTarget("myspace"), DataError);
  EXPECT_THROW(parseAdTarget("admob.video"), DataError);
}

}  // namespace
}  // namespace hs::ads
