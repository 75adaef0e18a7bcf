// The Facebook Audience Network manager the mediation uses: keeps one
// interstitial and (when enabled) one rewarded video loaded through a
// one-second reload poll on game time, and shows a banner at start on request.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "game/ads/ad_holder.h"
#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class FBManager : public Component {
 public:
  using Clock = std::chrono::system_clock;

  std::string BannerID;
  std::string InitID;
  std::unique_ptr<ads::fb::AdView> adView;
  std::unique_ptr<ads::fb::InterstitialAd> interstitialAd;
  bool isLoaded = false;
  bool didClose = false;
  float totalTime = 1.0f;
  bool isRewardedUsed = false;
  std::string RewardedID;
  std::unique_ptr<ads::fb::RewardedVideoAd> rewardedVideoAd;
  bool isLoadedRewarded = false;
  bool didCloseRewarded = false;
  int Day = 0;
  int Month = 0;
  int Year = 0;
  std::chrono::sys_seconds releaseDate = std::chrono::sys_seconds::min();
  // The registered manager (reflected as "_instance" and "Instance").
  static inline Ref<FBManager> Instance;

  static void reflect(TypeBuilder<FBManager>& t);

  // The registered manager; when none, the first in the loaded scenes is
  // registered and kept across loads. Runs no initialisation.
  static FBManager* instance(Engine& engine);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void LoadInterstitial();
  void LoadRewardedVideo();
  bool ShowInterstitial();
  bool ShowRewardedVideo();
  void ShowBanner();
  void HideBanner();
  bool ShowAdsForTimeCheck() const;

 private:
  void attachInterstitialHandlers(ads::fb::InterstitialAd& ad);
  void attachRewardedHandlers(ads::fb::RewardedVideoAd& ad);
  void log(std::string text) const { engine().log().info(std::move(text)); }

  AdHolder<ads::fb::InterstitialAd> interstitials_;
  AdHolder<ads::fb::RewardedVideoAd> rewardedVideos_;
};

// Midnight of a local date; the earliest time point when the date is invalid.
std::chrono::sys_seconds localMidnight(int year, int month, int day);

}  // namespace hs::game
