/*
 * Keeps one registered manager with an interstitial, a rewarded video and an optional banner, and
 * requests them again through initialize. A load creates a fresh ad object, registers it with the
 * game object, attaches handlers and then loads; the shared handlers write isLoaded, didClose and
 * their rewarded counterparts. The two Facebook_ show methods show first and load the replacement
 * afterwards. A replaced interstitial or video goes through an AdHolder, and its close callback
 * releases it by pointer.
 */
#include "game/ads/facebook_ads.h"
#include "game/ads/facebook_handlers.h"

namespace hs::game {

void FacebookADS::reflect(TypeBuilder<FacebookADS>& t) {
  t.field("isLoaded", &FacebookADS::isLoaded)
      .field("didClose", &FacebookADS::didClose)
      .field("didCloserewarded", &FacebookADS::didCloserewarded)
      .field("isLoadedrewarded", &FacebookADS::isLoadedrewarded)
      .field("isRewardedUsed", &FacebookADS::isRewardedUsed)
      .field("FacebookBannerId", &FacebookADS::FacebookBannerId)
      .field("FacebookInterstitialId", &FacebookADS::FacebookInterstitialId)
      .field("FacebookBannerShow", &FacebookADS::FacebookBannerShow)
      .field("_FacebookBannerPosition", &FacebookADS::_FacebookBannerPosition)
      .op("initialize", &FacebookADS::initialize)
      .op("LoadInterstitial", &FacebookADS::LoadInterstitial)
      .op("LoadRewardedVideo", &FacebookADS::LoadRewardedVideo)
      .op("ShowInterstitial", &FacebookADS::ShowInterstitial)
      .op("ShowRewardedVideo", &FacebookADS::ShowRewardedVideo)
      .op("Facebook_Interstitial_Ads_Show", &FacebookADS::Facebook_Interstitial_Ads_Show)
      .op("Facebook_Show_Ads_Rewarded", &FacebookADS::Facebook_Show_Ads_Rewarded)
      .op("Facebook_Banner_Ads_Load", &FacebookADS::Facebook_Banner_Ads_Load)
      .op("Facebook_distroy_Ads_Banner", &FacebookADS::Facebook_distroy_Ads_Banner)
      .op("OnDestroybanner", &FacebookADS::OnDestroybanner)
      .op("Facebook_Interstitial_Ads_Initialize",
          &FacebookADS::Facebook_Interstitial_Ads_Initialize)
      .op("Facebook_Rewarded_Ads_Initialize", &FacebookADS::Facebook_Rewarded_Ads_Initialize)
      .staticField("_instance", &FacebookADS::Instance)
      .staticField("Instance", &FacebookADS::Instance);
}

FacebookADS* FacebookADS::instance(Engine& engine) {
  if (!Instance) {
    auto* found = engine.findObjectOfType<FacebookADS>();
    if (!found) return nullptr;
    Instance = found;
    engine.scenes().keepAcrossLoads(found->gameObject());
  }
  // Runs on the registered path too, so a lookup is not free: it replaces both ads, and the banner
  // when FacebookBannerShow is set.
  Instance->initialize();
  return Instance.get();
}

// Three cases: with nothing registered this one takes over; a different registered one makes this
// whole object go away; and if instance() already registered this one, nothing is left to do, as
// initialize and keepAcrossLoads have run.
void FacebookADS::awake() {
  if (!Instance) {
    Instance = this;
    initialize();
    engine().scenes().keepAcrossLoads(gameObject());
  } else if (Instance.get() != this) {
    engine().destroy(gameObject());
  }
}

void FacebookADS::initialize() {
  if (FacebookBannerShow) LoadBanner(_FacebookBannerPosition);
  LoadInterstitial();
  LoadRewardedVideo();
}

void FacebookADS::LoadBanner(ads::fb::AdPosition position) {
  // The old view goes before the new one is built, so the two do not exist side by side.
  adView.reset();
  adView = std::make_unique<ads::fb::AdView>(engine(), FacebookBannerId,
                                             ads::fb::AdSize::BANNER_HEIGHT_50);
  adView->Register(gameObject());
  // Showing waits for the load. The position is captured by value because the parameter may be
  // gone by the time the callback runs.
  adView->AdViewDidLoad = [this, position] {
    adView->Show(100);
    adView->Show(position);
  };
  adView->LoadAd();
}

void FacebookADS::LoadInterstitial() {
  // The replaced ad may still be on screen, as when Facebook_Interstitial_Ads_Show loads right
  // after showing, so it is handed to the holder instead of being reset.
  interstitials_.replace(
      interstitialAd, std::make_unique<ads::fb::InterstitialAd>(engine(), FacebookInterstitialId));
  interstitialAd->Register(gameObject());
  attachInterstitialHandlers(*interstitialAd);
  interstitialAd->LoadAd();
}

void FacebookADS::attachInterstitialHandlers(ads::fb::InterstitialAd& ad) {
  // The callback carries the address of its own ad: by the time that ad closes, interstitialAd may
  // already point to a newer one.
  attachFacebookInterstitialHandlers(engine(), ad, {isLoaded, didClose, false, [this, ad = &ad] {
                                                      interstitials_.release(interstitialAd, ad);
                                                    }});
}

void FacebookADS::LoadRewardedVideo() {
  rewardedVideos_.replace(rewardedVideoAd, std::make_unique<ads::fb::RewardedVideoAd>(
                                               engine(), FacebookInterstitialId));
  rewardedVideoAd->Register(gameObject());
  attachRewardedHandlers(*rewardedVideoAd);
  rewardedVideoAd->LoadAd();
}

void FacebookADS::attachRewardedHandlers(ads::fb::RewardedVideoAd& ad) {
  attachFacebookRewardedHandlers(engine(), ad,
                                 {isLoadedrewarded, didCloserewarded, false, [this, ad = &ad] {
                                    rewardedVideos_.release(rewardedVideoAd, ad);
                                  }});
}

void FacebookADS::ShowInterstitial() {
  if (!isLoaded || !interstitialAd) return;
  interstitialAd->Show();
  // Cleared at once so that a second show waits for another load callback.
  isLoaded = false;
}

void FacebookADS::ShowRewardedVideo() {
  if (!isRewardedUsed || !isLoadedrewarded || !rewardedVideoAd) return;
  rewardedVideoAd->Show();
  isLoadedrewarded = false;
}

void FacebookADS::Facebook_Interstitial_Ads_Show() {
  ShowInterstitial();
  LoadInterstitial();
}

void FacebookADS::Facebook_Show_Ads_Rewarded() {
  ShowRewardedVideo();
  LoadRewardedVideo();
}

void FacebookADS::Facebook_Banner_Ads_Load() {
  LoadBanner(_FacebookBannerPosition);
}

void FacebookADS::Facebook_distroy_Ads_Banner() {
  OnDestroybanner();
}

void FacebookADS::OnDestroybanner() {
  adView.reset();
  log("AdViewTest was destroyed!");
}

void FacebookADS::Facebook_Interstitial_Ads_Initialize() {
  LoadInterstitial();
}

void FacebookADS::Facebook_Rewarded_Ads_Initialize() {
  LoadRewardedVideo();
}

}  // namespace hs::game
