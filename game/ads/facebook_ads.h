// The second Facebook Audience Network manager, driven only by the ad test
// panel: interstitial, rewarded video and a positioned banner.
#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_holder.h"
#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class FacebookADS : public Component {
 public:
  std::unique_ptr<ads::fb::AdView> adView;
  std::unique_ptr<ads::fb::InterstitialAd> interstitialAd;
  bool isLoaded = false;
  bool didClose = false;
  bool didCloserewarded = false;
  std::unique_ptr<ads::fb::RewardedVideoAd> rewardedVideoAd;
  bool isLoadedrewarded = false;
  bool isRewardedUsed = false;  // not authored; nothing sets it
  std::string FacebookBannerId;
  std::string FacebookInterstitialId;
  bool FacebookBannerShow = false;
  ads::fb::AdPosition _FacebookBannerPosition = ads::fb::AdPosition::TOP;
  // The registered manager (reflected as "_instance" and "Instance").
  static inline Ref<FacebookADS> Instance;

  static void reflect(TypeBuilder<FacebookADS>& t);

  // Registers (and keeps across loads) the first one in the loaded scenes when
  // none is registered, then runs initialize on the registered one, every time.
  static FacebookADS* instance(Engine& engine);

  void awake() override;

  void initialize();
  void LoadBanner(ads::fb::AdPosition position);
  void LoadInterstitial();
  void LoadRewardedVideo();
  void ShowInterstitial();
  void ShowRewardedVideo();
  void Facebook_Interstitial_Ads_Show();
  void Facebook_Show_Ads_Rewarded();
  void Facebook_Banner_Ads_Load();
  void Facebook_distroy_Ads_Banner();
  void OnDestroybanner();
  void Facebook_Interstitial_Ads_Initialize();
  void Facebook_Rewarded_Ads_Initialize();

 private:
  void attachInterstitialHandlers(ads::fb::InterstitialAd& ad);
  void attachRewardedHandlers(ads::fb::RewardedVideoAd& ad);
  void log(std::string text) const { engine().log().info(std::move(text)); }

  AdHolder<ads::fb::InterstitialAd> interstitials_;
  AdHolder<ads::fb::RewardedVideoAd> rewardedVideos_;
};

}  // namespace hs::game
