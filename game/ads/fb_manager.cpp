/*
 * Keeps a Facebook interstitial, and a rewarded video when isRewardedUsed is set, loaded ahead of
 * showing, and puts up a banner on request. awake() makes the first requests, start() claims
 * Instance and computes releaseDate, and update() checks about once a second for ads whose loaded
 * flag is down. The show methods clear that flag, so update() fetches the next ad without being
 * told; handlers shared with FacebookADS set it again. AdManager supplies the banner size and
 * decides whether start() shows a banner.
 */
#include "game/ads/fb_manager.h"
#include "game/ads/facebook_handlers.h"

#include <ctime>

#include "game/ads/ad_manager.h"

namespace hs::game {

// Works in local time, with tm counting years from 1900 and months from 0: 2024, 3, 5 becomes 124,
// 2, 5. A date mktime cannot represent gives the earliest time point, which ShowAdsForTimeCheck
// treats as already past.
std::chrono::sys_seconds localMidnight(int year, int month, int day) {
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  // A negative value makes mktime work out daylight saving for that date itself.
  date.tm_isdst = -1;
  std::time_t seconds = std::mktime(&date);
  if (seconds == static_cast<std::time_t>(-1)) return std::chrono::sys_seconds::min();
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

// releaseDate is not listed; start() derives it from Day, Month and Year.
void FBManager::reflect(TypeBuilder<FBManager>& t) {
  t.field("BannerID", &FBManager::BannerID)
      .field("InitID", &FBManager::InitID)
      .field("isLoaded", &FBManager::isLoaded)
      .field("didClose", &FBManager::didClose)
      .field("totalTime", &FBManager::totalTime)
      .field("isRewardedUsed", &FBManager::isRewardedUsed)
      .field("RewardedID", &FBManager::RewardedID)
      .field("isLoadedRewarded", &FBManager::isLoadedRewarded)
      .field("didCloseRewarded", &FBManager::didCloseRewarded)
      .field("Day", &FBManager::Day)
      .field("Month", &FBManager::Month)
      .field("Year", &FBManager::Year)
      .op("LoadInterstitial", &FBManager::LoadInterstitial)
      .op("LoadRewardedVideo", &FBManager::LoadRewardedVideo)
      .op("ShowInterstitial", &FBManager::ShowInterstitial)
      .op("ShowRewardedVideo", &FBManager::ShowRewardedVideo)
      .op("ShowBanner", &FBManager::ShowBanner)
      .op("HideBanner", &FBManager::HideBanner)
      .staticField("_instance", &FBManager::Instance)
      .staticField("Instance", &FBManager::Instance);
}

FBManager* FBManager::instance(Engine& engine) {
  if (auto* registered = Instance.get()) return registered;
  auto* found = engine.findObjectOfType<FBManager>();
  if (!found) return nullptr;
  Instance = found;
  engine.scenes().keepAcrossLoads(found->gameObject());
  return found;
}

void FBManager::awake() {
  totalTime = 1.0f;
  // Registers early so that instance() finds this one before start() has run. An existing
  // registration is left alone here.
  if (!Instance) {
    Instance = this;
    engine().scenes().keepAcrossLoads(gameObject());
  }
  LoadInterstitial();
  if (isRewardedUsed) LoadRewardedVideo();
}

void FBManager::start() {
  // A duplicate whose object is going away does not take over.
  if (gameObject().isMarkedForDestroy()) return;
  Instance = this;
  totalTime = 1.0f;
  releaseDate = localMidnight(Year, Month, Day);
  if (auto* manager = AdManager::instance(engine()); manager && manager->isFaceBookBanner)
    ShowBanner();
}

void FBManager::update() {
  totalTime -= engine().time().deltaTime();
  // With frames of 0.4 s the timer reads 0.6, 0.2, -0.2, so the third frame acts; the overshoot is
  // dropped when it goes back to 1.
  if (totalTime >= 0) return;
  totalTime = 1.0f;
  if (!isLoaded) LoadInterstitial();
  if (!isLoadedRewarded && isRewardedUsed) LoadRewardedVideo();
}

// The ads' callbacks refer to this manager and its flags, so both the current ads and those in the
// holders are let go here.
void FBManager::onDestroy() {
  interstitialAd.reset();
  rewardedVideoAd.reset();
  interstitials_.clear();
  rewardedVideos_.clear();
}

void FBManager::LoadInterstitial() {
  interstitials_.replace(interstitialAd,
                         std::make_unique<ads::fb::InterstitialAd>(engine(), InitID));
  interstitialAd->Register(gameObject());
  attachInterstitialHandlers(*interstitialAd);
  interstitialAd->LoadAd();
}

void FBManager::attachInterstitialHandlers(ads::fb::InterstitialAd& ad) {
  attachFacebookInterstitialHandlers(engine(), ad, {isLoaded, didClose, true, [this, ad = &ad] {
                                                      interstitials_.release(interstitialAd, ad);
                                                    }});
}

void FBManager::LoadRewardedVideo() {
  // ShowRewardedVideo calls this without checking the setting, so the guard sits here.
  if (!isRewardedUsed) return;
  rewardedVideos_.replace(rewardedVideoAd,
                          std::make_unique<ads::fb::RewardedVideoAd>(engine(), RewardedID));
  rewardedVideoAd->Register(gameObject());
  attachRewardedHandlers(*rewardedVideoAd);
  rewardedVideoAd->LoadAd();
}

void FBManager::attachRewardedHandlers(ads::fb::RewardedVideoAd& ad) {
  attachFacebookRewardedHandlers(engine(), ad,
                                 {isLoadedRewarded, didCloseRewarded, true, [this, ad = &ad] {
                                    rewardedVideos_.release(rewardedVideoAd, ad);
                                  }});
}

bool FBManager::ShowInterstitial() {
  if (isLoaded && interstitialAd) {
    interstitialAd->Show();
    isLoaded = false;
    return true;
  }
  // Not ready: start a load so that a later call can succeed, and tell the caller that nothing was
  // shown.
  LoadInterstitial();
  return false;
}

bool FBManager::ShowRewardedVideo() {
  if (isLoadedRewarded && rewardedVideoAd) {
    rewardedVideoAd->Show();
    isLoadedRewarded = false;
    return true;
  }
  LoadRewardedVideo();
  return false;
}

void FBManager::ShowBanner() {
  adView.reset();
  auto* manager = AdManager::instance(engine());
  auto size = manager ? manager->fbBannerSize : ads::fb::AdSize::BANNER_HEIGHT_50;
  adView = std::make_unique<ads::fb::AdView>(engine(), BannerID, size);
  adView->Register(gameObject());
  adView->AdViewDidLoad = [this] { adView->Show(100); };
  adView->AdViewDidFailWithError = [this](const std::string& error) {
    log("Banner failed to load with error: " + error);
  };
  adView->AdViewWillLogImpression = [this] { log("Banner logged impression."); };
  adView->AdViewDidClick = [this] { log("Banner clicked."); };
  adView->LoadAd();
}

void FBManager::HideBanner() {
  adView.reset();
  log("AdViewTest was destroyed!");
}

// Flooring keeps the comparison in whole seconds; converting sys_seconds::min() to finer clock
// ticks would overflow.
bool FBManager::ShowAdsForTimeCheck() const {
  return std::chrono::floor<std::chrono::seconds>(Clock::now()) >= releaseDate;
}

}  // namespace hs::game
