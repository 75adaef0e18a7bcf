/*
 * Runs banners, interstitials and rewarded videos over three ad networks and pays cash for
 * completed videos. awake() registers the hub and copies its settings into the statics, which
 * start() needs when it initialises the networks and requests the first ads. Load methods build an
 * ad object and attach callbacks that set flags such as isLoaded; show methods test those flags
 * and clear them. Game moments go through Ads to a chooser that tries the networks in order until
 * one reports success.
 */
#include "game/ads/game_engine.h"

#include "game/ads/player_cash.h"
#include "game/core/keys.h"

namespace hs::game {

namespace {

constexpr int kRewardCash = 1000;
constexpr float kBannerShowDelay = 2.0f;
constexpr float kInterstitialReloadDelay = 0.5f;
const std::string kPlaceholderPlacement = "YOUR_PLACEMENT_ID";

bool isMenuScene(const std::string& name) {
  return name == "startMenu" || name == "shop" || name == "levelSelection" || name == "loading";
}

const std::string& chartboostLocation() {
  return ads::chartboost::kDefaultLocation;
}

}  // namespace

GAME_ENGINE::GAME_ENGINE() = default;
GAME_ENGINE::~GAME_ENGINE() = default;

// The invoke() calls below name bannerFun, LoadInterstitial and loadFBInterstitial by string, so
// these op names and those strings must change together.
void GAME_ENGINE::reflect(TypeBuilder<GAME_ENGINE>& t) {
  t.field("isWithBanner", &GAME_ENGINE::isWithBanner)
      .field("orvexid", &GAME_ENGINE::orvexid)
      .field("istesting", &GAME_ENGINE::istesting)
      .field("facebookBanner", &GAME_ENGINE::facebookBanner)
      .field("isLoaded", &GAME_ENGINE::isLoaded)
      .field("isRewardLoaded", &GAME_ENGINE::isRewardLoaded)
      .field("fbRewardOn", &GAME_ENGINE::fbRewardOn)
      .field("fbBannerID", &GAME_ENGINE::fbBannerID)
      .field("fbInterstialID", &GAME_ENGINE::fbInterstialID)
      .field("fbRewardedVideoID", &GAME_ENGINE::fbRewardedVideoID)
      .field("didClose", &GAME_ENGINE::didClose)
      .op("showMyBanner", &GAME_ENGINE::showMyBanner)
      .op("bannerLoaders", &GAME_ENGINE::bannerLoaders)
      .op("LoadBanner", &GAME_ENGINE::LoadBanner)
      .op("bannerFun", &GAME_ENGINE::bannerFun)
      .op("showFBbanner", &GAME_ENGINE::showFBbanner)
      .op("LoadInterstitial", &GAME_ENGINE::LoadInterstitial)
      .op("loadFBInterstitial", &GAME_ENGINE::loadFBInterstitial)
      .op("ShowFBInterstitial", &GAME_ENGINE::ShowFBInterstitial)
      .op("showAdsFacebook", &GAME_ENGINE::showAdsFacebook)
      .op("showAdsOrvex", &GAME_ENGINE::showAdsOrvex)
      .op("ShowGamePauseAd", &GAME_ENGINE::ShowGamePauseAd)
      .op("ShowLevelFailedAd", &GAME_ENGINE::ShowLevelFailedAd)
      .op("ShowLevelCompleteAd", &GAME_ENGINE::ShowLevelCompleteAd)
      .op("ShowBackToMainAd", &GAME_ENGINE::ShowBackToMainAd)
      .op("showOrvexAd", &GAME_ENGINE::showOrvexAd)
      .op("CashChartboostAd", &GAME_ENGINE::CashChartboostAd)
      .op("showChartboostAd", &GAME_ENGINE::showChartboostAd)
      .op("ShowRewardBasedVideo", &GAME_ENGINE::ShowRewardBasedVideo)
      .op("ShowOrvexRewardedVideo", &GAME_ENGINE::ShowOrvexRewardedVideo)
      .op("LoadFBRewardedVideo", &GAME_ENGINE::LoadFBRewardedVideo)
      .op("ShowFBRewardedVideo", &GAME_ENGINE::ShowFBRewardedVideo)
      .op("HandleShowResult", &GAME_ENGINE::HandleShowResult)
      .op("rewardPlayerNow", &GAME_ENGINE::rewardPlayerNow)
      .op("reloadCurrentlevel", &GAME_ENGINE::reloadCurrentlevel)
      .staticField("orvexID", &GAME_ENGINE::orvexID)
      .staticField("IStesting", &GAME_ENGINE::IStesting)
      .staticField("Ads", &GAME_ENGINE::Ads)
      .staticField("PLAYER_CASH", &GAME_ENGINE::PLAYER_CASH);
}

void GAME_ENGINE::awake() {
  // The first hub to wake keeps the registration. A later one only gets its object marked for
  // destruction, which start() checks before it touches any network.
  if (Ads && Ads.get() != this) {
    engine().log().info("not destroy");
    engine().destroy(gameObject());
  } else {
    Ads = this;
  }
  engine().scenes().keepAcrossLoads(gameObject());
  PLAYER_CASH = engine().store().getInt(keys::kPlayerCash);
  IStesting = istesting;
  orvexID = orvexid;
  // Replaces all three Facebook ids at once. It has to happen in awake(), because start() already
  // builds ads from these fields.
  if (istesting) fbBannerID = fbInterstialID = fbRewardedVideoID = kPlaceholderPlacement;
}

void GAME_ENGINE::start() {
  // A duplicate whose object is going away starts nothing.
  if (gameObject().isMarkedForDestroy()) return;
  ads::orvex::service(engine()).Initialize(orvexID, IStesting);
  bannerLoaders();
  LoadInterstitial();
  LoadFBRewardedVideo();
  CashChartboostAd();
  ads::chartboost::sdk(engine()).setShouldRequestInterstitialsInFirstSession(true);
}

// Does nothing until facebookBanner is set, which the load callback does. bannerLoaders() runs
// first and may replace adView, so the view shown or dropped below is the current one. In "Main"
// the view is destroyed again, and the bannerFun call still pending from bannerLoaders() then
// finds no adView and shows nothing.
void GAME_ENGINE::showMyBanner() {
  if (!facebookBanner) return;
  bannerLoaders();
  const std::string scene = getSceneName();
  if (isMenuScene(scene)) {
    showFBbanner();
  } else if (scene == "Main" && adView) {
    adView.reset();
  }
}

// The delay gives the requested banner two seconds to load; bannerFun then shows it only if
// facebookBanner is set. With isWithBanner off no new view is made, but the delayed call still
// runs and can show an existing one.
void GAME_ENGINE::bannerLoaders() {
  if (isWithBanner) LoadBanner();
  invoke("bannerFun", kBannerShowDelay);
}

void GAME_ENGINE::LoadBanner() {
  // The old view is destroyed before the new one is constructed, so the hub never owns two banners
  // at a time. facebookBanner keeps its value here: it tells that some banner has loaded, not that
  // this one has.
  adView.reset();
  adView =
      std::make_unique<ads::fb::AdView>(engine(), fbBannerID, ads::fb::AdSize::BANNER_HEIGHT_50);
  adView->Register(gameObject());
  adView->AdViewDidLoad = [this] {
    engine().log().info("Banner loaded.");
    facebookBanner = true;
  };
  adView->AdViewDidFailWithError = [this](const std::string& error) {
    engine().log().info("Banner failed to load with error: " + error);
  };
  adView->AdViewWillLogImpression = [this] { engine().log().info("Banner logged impression."); };
  adView->AdViewDidClick = [this] { engine().log().info("Banner clicked."); };
  adView->LoadAd();
}

void GAME_ENGINE::bannerFun() {
  if (facebookBanner) showFBbanner();
}

void GAME_ENGINE::showFBbanner() {
  if (adView) adView->Show(ads::fb::AdPosition::TOP);
}

// Builds a new ad, makes it the current one through the holder, attaches the callbacks and only
// then requests it, so that no result can arrive before its handler is in place. isLoaded changes
// in the load callback, not here.
void GAME_ENGINE::LoadInterstitial() {
  interstitials_.replace(interstitialAd,
                         std::make_unique<ads::fb::InterstitialAd>(engine(), fbInterstialID));
  interstitialAd->Register(gameObject());
  ads::fb::InterstitialAd& ad = *interstitialAd;
  ad.InterstitialAdDidLoad = [this] {
    engine().log().info("Interstitial ad loaded.");
    didClose = false;
    isLoaded = true;
  };
  ad.InterstitialAdDidFailWithError = [this](const std::string& error) {
    engine().log().info("Interstitial ad failed to load with error: " + error);
  };
  ad.InterstitialAdWillLogImpression = [this] {
    engine().log().info("Interstitial ad logged impression.");
  };
  ad.InterstitialAdDidClick = [this] { engine().log().info("Interstitial ad clicked."); };
  // Captures the address of its own ad. ShowFBInterstitial schedules a reload half a second after
  // showing, so by the time this ad closes interstitialAd may already point to a newer one, and
  // release() must be told which ad has closed.
  ad.InterstitialAdDidClose = [this, released = &ad] {
    engine().log().info("Interstitial ad did close.");
    didClose = true;
    interstitials_.release(interstitialAd, released);
  };
  // didClose separates the two ways an ad can end: the close callback sets it and the next
  // successful load clears it, so the messages below appear only when no close came first.
  ad.interstitialAdActivityDestroyed = [this] {
    if (didClose) return;
    engine().log().info("Interstitial activity destroyed without being closed first.");
    engine().log().info("Game should resume.");
  };
  ad.LoadAd();
}

void GAME_ENGINE::loadFBInterstitial() {
  LoadInterstitial();
}

// Clearing isLoaded stops the same ad from being shown a second time before a new one has loaded.
// The reload is scheduled even when nothing could be shown, so a call after a failed load requests
// another ad.
void GAME_ENGINE::ShowFBInterstitial() {
  if (isLoaded && interstitialAd) {
    interstitialAd->Show();
    isLoaded = false;
  }
  invoke("LoadInterstitial", kInterstitialReloadDelay);
}

bool GAME_ENGINE::showFacebookChoice() {
  // Tested before the show call, because ShowFBInterstitial clears the flag and the result could
  // not be read from it afterwards.
  if (!isLoaded) return false;
  ShowFBInterstitial();
  invoke("loadFBInterstitial", kInterstitialReloadDelay);
  return true;
}

bool GAME_ENGINE::showOrvexChoice() {
  auto orvex = ads::orvex::service(engine());
  // Being initialised is the whole test for this network; true ends the chooser's search. The
  // service is initialised again after each show with the same id and test setting.
  if (!orvex.isInitialized()) return false;
  orvex.Show();
  orvex.Initialize(orvexID, IStesting);
  return true;
}

bool GAME_ENGINE::showChartboostChoice() {
  auto chartboost = ads::chartboost::sdk(engine());
  // Succeeds only with an ad already in the cache, and requests the next one straight after
  // showing it.
  if (!chartboost.hasInterstitial(chartboostLocation())) return false;
  chartboost.showInterstitial(chartboostLocation());
  chartboost.cacheInterstitial(chartboostLocation());
  return true;
}

// The || operators stop at the first success: with facebookFirst and isLoaded both true, Orvex is
// not touched. Chartboost is the last resort in either order. If it has nothing cached either, an
// interstitial is requested for a later call and this one shows no ad. The banner cycle restarts
// whatever the outcome.
void GAME_ENGINE::chooseInterstitial(bool facebookFirst) {
  bool shown = facebookFirst ? showFacebookChoice() || showOrvexChoice()
                             : showOrvexChoice() || showFacebookChoice();
  if (!shown) shown = showChartboostChoice();
  if (!shown) ads::chartboost::sdk(engine()).cacheInterstitial(chartboostLocation());
  if (facebookBanner) bannerLoaders();
}

void GAME_ENGINE::showAdsFacebook() {
  chooseInterstitial(true);
}

void GAME_ENGINE::showAdsOrvex() {
  chooseInterstitial(false);
}

// This and the next three methods go through Ads instead of this, so a call on another instance
// still uses the registered hub's loaded ads and flags.
void GAME_ENGINE::ShowGamePauseAd() {
  if (auto* hub = Ads.get()) hub->showAdsFacebook();
}

void GAME_ENGINE::ShowLevelFailedAd() {
  if (auto* hub = Ads.get()) hub->showAdsFacebook();
}

void GAME_ENGINE::ShowLevelCompleteAd() {
  if (auto* hub = Ads.get()) hub->showAdsOrvex();
}

void GAME_ENGINE::ShowBackToMainAd() {
  if (auto* hub = Ads.get()) hub->showAdsOrvex();
}

void GAME_ENGINE::showOrvexAd() {
  auto orvex = ads::orvex::service(engine());
  if (orvex.isInitialized()) orvex.Show();
}

void GAME_ENGINE::CashChartboostAd() {
  auto chartboost = ads::chartboost::sdk(engine());
  chartboost.setAutoCacheAds(true);
  chartboost.cacheInterstitial(chartboostLocation());
}

// With nothing cached the call shows no ad and only requests one, so it takes a later call to
// display it.
void GAME_ENGINE::showChartboostAd() {
  auto chartboost = ads::chartboost::sdk(engine());
  if (chartboost.hasInterstitial(chartboostLocation()))
    chartboost.showInterstitial(chartboostLocation());
  else
    chartboost.cacheInterstitial(chartboostLocation());
}

// Orvex is preferred; the Facebook video is used only when Orvex has none ready. In that branch
// the next video is requested right after Show(), possibly while the first is still playing, which
// is why the close callback in LoadFBRewardedVideo also carries its own ad's address.
void GAME_ENGINE::ShowRewardBasedVideo() {
  auto orvex = ads::orvex::service(engine());
  if (orvex.IsReady(ads::orvex::kRewardedPlacement)) {
    ShowOrvexRewardedVideo();
    orvex.Initialize(orvexID, IStesting);
  } else if (isRewardLoaded) {
    ShowFBRewardedVideo();
    LoadFBRewardedVideo();
  }
}

void GAME_ENGINE::ShowOrvexRewardedVideo() {
  auto orvex = ads::orvex::service(engine());
  if (!orvex.IsReady(ads::orvex::kRewardedPlacement)) return;
  // The result arrives later, when the hub may be gone, so the callback holds a Ref and looks the
  // hub up again instead of capturing this.
  orvex.Show(ads::orvex::kRewardedPlacement,
             {[self = Ref<GAME_ENGINE>(this)](ads::orvex::ShowResult result) {
               if (auto* hub = self.get()) hub->HandleShowResult(result);
             }});
}

void GAME_ENGINE::LoadFBRewardedVideo() {
  // With fbRewardOn off no video is created or requested, and the load callback that sets
  // isRewardLoaded is never attached.
  if (!fbRewardOn) return;
  rewardedVideos_.replace(rewardedVideoAd,
                          std::make_unique<ads::fb::RewardedVideoAd>(engine(), fbRewardedVideoID));
  rewardedVideoAd->Register(gameObject());
  ads::fb::RewardedVideoAd& ad = *rewardedVideoAd;
  ad.RewardedVideoAdDidLoad = [this] {
    engine().log().info("RewardedVideo ad loaded.");
    isRewardLoaded = true;
  };
  ad.RewardedVideoAdDidFailWithError = [this](const std::string& error) {
    engine().log().info("RewardedVideo ad failed to load with error: " + error);
  };
  ad.RewardedVideoAdWillLogImpression = [this] {
    engine().log().info("RewardedVideo ad logged impression.");
  };
  ad.RewardedVideoAdDidClick = [this] { engine().log().info("RewardedVideo ad clicked."); };
  ad.RewardedVideoAdDidClose = [this, released = &ad] {
    engine().log().info("Rewarded video ad did close.");
    rewardedVideos_.release(rewardedVideoAd, released);
  };
  // The payment hangs on completion, not on closing: a video closed before its end runs only the
  // close callback and pays nothing.
  ad.RewardedVideoAdComplete = [this] {
    engine().log().info("Rewarded video ad is completed.");
    rewardPlayerNow();
  };
  ad.LoadAd();
}

void GAME_ENGINE::ShowFBRewardedVideo() {
  if (isRewardLoaded && rewardedVideoAd) {
    rewardedVideoAd->Show();
    isRewardLoaded = false;
  } else {
    engine().log().info("Ad not loaded. Click load to request an ad.");
  }
}

// Only Finished pays; a failed or skipped video is just logged.
void GAME_ENGINE::HandleShowResult(ads::orvex::ShowResult result) {
  engine().log().info("Reward");
  switch (result) {
    case ads::orvex::ShowResult::Failed:
      engine().log().error("The ad failed to be shown.");
      break;
    case ads::orvex::ShowResult::Skipped:
      engine().log().info("The ad was skipped before reaching the end.");
      break;
    case ads::orvex::ShowResult::Finished:
      engine().log().info("The ad was successfully shown.");
      rewardPlayerNow();
      break;
  }
}

// Adds to the stored balance, not to the mirror, so cash written elsewhere is kept: a stored 2500
// becomes 3500 even if PLAYER_CASH still held an older value.
void GAME_ENGINE::rewardPlayerNow() {
  PLAYER_CASH = addPlayerCash(engine().store(), kRewardCash);
}

// The hub's object is kept across loads, so its ads and flags outlive the reload.
void GAME_ENGINE::reloadCurrentlevel() {
  engine().scenes().loadScene(engine().scenes().activeScene().buildIndex());
}

std::string GAME_ENGINE::getSceneName() const {
  return engine().scenes().activeScene().name();
}

}  // namespace hs::game
