// The ad mediation: one rotating sequence of networks per ad event index,
// with one failover attempt per request. Sits on a persistent object together
// with myStartApp and FBManager, owns the AdMob wrapper and talks to
// Chartboost and Orvex Ads itself.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ad_sequence.h"
#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class AdMob;
class FBManager;
class myStartApp;

class AdManager : public Component {
 public:
  using Clock = std::chrono::system_clock;

  int Day = 0;
  int Month = 0;
  int Year = 0;
  std::chrono::sys_seconds releaseDate = std::chrono::sys_seconds::min();
  int currentSeqNum = 0;
  std::vector<AdSequence> adSequences;
  bool admobBanner = false;
  BannerSize admobBannerSize = BannerSize::SmartBanner;
  ads::admob::AdPosition admobBannerPosition = ads::admob::AdPosition::Top;
  bool isStartAppBanner = false;
  ads::startapp::BannerPosition startAppBannerPosition = ads::startapp::BannerPosition::Bottom;
  bool isFaceBookBanner = false;
  ads::fb::AdSize fbBannerSize = ads::fb::AdSize::BANNER_HEIGHT_50;
  Ref<FBManager> mFBManager;
  bool initialized = false;
  std::string aSAdmobBannerID;
  std::string aSAdmobInterstitialID;
  std::string aSChartboostID;
  std::string aSChartboostSignature;
  bool testMode = false;
  std::string aSOrvexAdsID;
  std::string admobBannerID;
  std::string admobInterstitialID;
  std::string chartboostID;
  std::string chartboostSignature;
  std::string orvexAdsID;
  bool initAdmobBanner = false;
  bool initAdmobInterstitial = false;
  // The one live mediation (reflected as "_instance" and "Instance"). Empty
  // until one wakes; instance(engine) also finds one that has not woken yet.
  static inline Ref<AdManager> Instance;
  std::unique_ptr<AdMob> adMob;
  Ref<myStartApp> mStartApp;
  // Every ad event index ShowSequence was asked for, in order (scripts and
  // the state hash read it).
  std::vector<int> receivedEvents;

  AdManager();
  ~AdManager() override;

  static void reflect(TypeBuilder<AdManager>& t);

  // The live AdManager; when none is registered, the first one in the loaded
  // scenes is registered, kept across loads and initialised. Null when none.
  static AdManager* instance(Engine& engine);

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  // Fewer than seven sequences (one per ad event) or a sequence without steps.
  void checkData(std::vector<std::string>& problems) const override;

  void initialize();
  // The mediation step for ad event `sequenceId`.
  void ShowSequence(int sequenceId);
  bool showAdNetwork(AdNetwork currNetwork);
  void initAdNetwork(AdNetwork adNetwork);
  void ShowFailover(AdNetwork current, AdNetwork failOver);
  void ShowDefaultFailover(AdNetwork current);
  void initializeAdmobBanner();
  void initializeAdmobInterstitial();
  bool ShowAdmobInterstitial();
  void initializeChartboost();
  void cacheChartboost();
  bool ShowChartboostInterstitial();
  bool ShowChartboostRewardedVideo();
  void initializeOrvexAds();
  bool ShowOrvexAds();
  bool ShowOrvexRewardedVideo(std::string zone);
  bool IsRewardedReady();
  void AdCallbackhandler(ads::orvex::ShowResult result);
  void didCompleteRewardedVideo(std::string location, int reward);
  void giveReward();
  void ShowBanner();
  void HideBanner();
  bool ShowAdsForTimeCheck() const;

 private:
  void registerAsInstance();
  void keepObject();
  ads::Subscription rewardedCompletion_;
};

}  // namespace hs::game
