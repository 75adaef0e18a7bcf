// The ad hub: its own Facebook banner, interstitial and rewarded video, Orvex
// Ads and Chartboost interstitials, fixed-preference choosers for game moments,
// and the in-memory mirror of the stored player cash.
#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_holder.h"
#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class GAME_ENGINE : public Component {
 public:
  bool isWithBanner = true;
  std::string orvexid;
  bool istesting = false;
  bool facebookBanner = false;
  std::unique_ptr<ads::fb::AdView> adView;
  std::unique_ptr<ads::fb::InterstitialAd> interstitialAd;
  bool isLoaded = false;
  bool isRewardLoaded = false;
  bool fbRewardOn = false;
  std::string fbBannerID;
  std::string fbInterstialID;
  std::string fbRewardedVideoID;
  std::unique_ptr<ads::fb::RewardedVideoAd> rewardedVideoAd;
  bool didClose = false;

  static inline std::string orvexID;
  static inline bool IStesting = false;
  // The registered hub; calls through an empty Ads are dropped.
  static inline Ref<GAME_ENGINE> Ads;
  // Mirror of the stored "PLAYER_CASH" as last read or written.
  static inline int PLAYER_CASH = 0;

  GAME_ENGINE();
  ~GAME_ENGINE() override;

  static void reflect(TypeBuilder<GAME_ENGINE>& t);

  void awake() override;
  void start() override;

  // Banner per scene: reload, and show at once on menu scenes; none in "Main".
  void showMyBanner();
  void bannerLoaders();
  void LoadBanner();
  void bannerFun();
  void showFBbanner();
  void LoadInterstitial();
  void loadFBInterstitial();
  void ShowFBInterstitial();
  // Interstitial choosers: Facebook first, resp. Orvex Ads first.
  void showAdsFacebook();
  void showAdsOrvex();
  void ShowGamePauseAd();
  void ShowLevelFailedAd();
  void ShowLevelCompleteAd();
  void ShowBackToMainAd();
  void showOrvexAd();
  void CashChartboostAd();
  void showChartboostAd();
  void ShowRewardBasedVideo();
  void ShowOrvexRewardedVideo();
  void LoadFBRewardedVideo();
  void ShowFBRewardedVideo();
  void HandleShowResult(ads::orvex::ShowResult result);
  // Pays 1000: stored "PLAYER_CASH" + 1000, written back and mirrored.
  void rewardPlayerNow();
  void reloadCurrentlevel();
  std::string getSceneName() const;

 private:
  // Shows the first network that can, then reloads the banner cycle.
  void chooseInterstitial(bool facebookFirst);
  bool showFacebookChoice();
  bool showOrvexChoice();
  bool showChartboostChoice();

  AdHolder<ads::fb::InterstitialAd> interstitials_;
  AdHolder<ads::fb::RewardedVideoAd> rewardedVideos_;
};

}  // namespace hs::game
