// Simulated ad services: AdMob, Chartboost, Facebook Audience Network,
// StartApp and Orvex Ads, with the operations and callbacks the game uses.
// Every service runs on one simulation per engine (platform/ads/simulation.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/engine.h"

namespace hs::ads {

// The simulated networks and ad formats.
enum class Network { AdMob, Chartboost, Facebook, StartApp, Orvex };
enum class Format { Interstitial, Rewarded, Banner };

namespace detail {
struct AdSlot;
}
class AdSimulation;

// The ad simulation of an engine, created on first use (platform/ads/simulation.h).
AdSimulation& simulation(Engine& engine);

// Token of an event subscription; 0 is none.
using Subscription = std::uint64_t;

// Base of the ad objects the game creates: one simulated ad, released with it.
class AdObject {
 public:
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;
  virtual ~AdObject();
  // A full-screen ad of this object is on screen.
  bool isShowing() const;

 protected:
  AdObject(Engine& engine, Network network, Format format, std::string id);
  void startLoad();
  bool loaded() const;
  bool showAd();
  void dispose();
  std::shared_ptr<detail::AdSlot> slot_;
};

namespace admob {
// Standard AdMob banner sizes.
enum class AdSize {
  Banner = 0,
  MediumRectangle = 1,
  IABBanner = 2,
  Leaderboard = 3,
  SmartBanner = 4
};
inline std::span<const EnumEntry> enumEntries(AdSize) {
  static constexpr std::array<EnumEntry, 5> kEntries{{{"Banner", 0},
                                                      {"MediumRectangle", 1},
                                                      {"IABBanner", 2},
                                                      {"Leaderboard", 3},
                                                      {"SmartBanner", 4}}};
  return kEntries;
}

// Where an AdMob banner view sits on the screen.
enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};
inline std::span<const EnumEntry> enumEntries(AdPosition) {
  static constexpr std::array<EnumEntry, 7> kEntries{{{"Top", 0},
                                                      {"Bottom", 1},
                                                      {"TopLeft", 2},
                                                      {"TopRight", 3},
                                                      {"BottomLeft", 4},
                                                      {"BottomRight", 5},
                                                      {"Center", 6}}};
  return kEntries;
}
}  // namespace admob

namespace startapp {
// Where a StartApp banner is shown.
enum class BannerPosition { Top = 1, Bottom = 2 };
inline std::span<const EnumEntry> enumEntries(BannerPosition) {
  static constexpr std::array<EnumEntry, 2> kEntries{{{"Top", 1}, {"Bottom", 2}}};
  return kEntries;
}
}  // namespace startapp

namespace fb {
// Facebook banner sizes: 50-point banner, 90-point banner, 250-point rectangle.
enum class AdSize { BANNER_HEIGHT_50 = 0, BANNER_HEIGHT_90 = 1, RECTANGLE_HEIGHT_250 = 2 };
inline std::span<const EnumEntry> enumEntries(AdSize) {
  static constexpr std::array<EnumEntry, 3> kEntries{
      {{"BANNER_HEIGHT_50", 0}, {"BANNER_HEIGHT_90", 1}, {"RECTANGLE_HEIGHT_250", 2}}};
  return kEntries;
}

// Named banner positions.
enum class AdPosition { TOP = 1, BOTTOM = 2 };
inline std::span<const EnumEntry> enumEntries(AdPosition) {
  static constexpr std::array<EnumEntry, 2> kEntries{{{"TOP", 1}, {"BOTTOM", 2}}};
  return kEntries;
}
}  // namespace fb

namespace admob {
// A request with extra key-value pairs (e.g. "npa").
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// Builds a request: AdRequest::Builder-style chaining.
class AdRequestBuilder {
 public:
  AdRequestBuilder& AddExtra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

// Arguments of the failed-to-load event.
struct AdFailedToLoadEventArgs {
  std::string Message;
  int Code = 3;
  // The text form of the failure details.
  std::string ToString() const;
};

// Events shared by AdMob's banner view and interstitial.
struct AdMobEvents {
  std::function<void()> OnAdLoaded;
  std::function<void(const AdFailedToLoadEventArgs&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;
};

class BannerView : public AdObject, public AdMobEvents {
 public:
  BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position);
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy() { dispose(); }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
};

class InterstitialAd : public AdObject, public AdMobEvents {
 public:
  InterstitialAd(Engine& engine, std::string adUnitId);
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded(); }
  void Show() { showAd(); }
  void Destroy() { dispose(); }
};
}  // namespace admob

namespace startapp {
enum class AdType { Automatic, Rewarded };

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(Engine& engine);
  void LoadAd(AdType type);
  bool IsReady() const { return loaded(); }
  void ShowAd(std::string tag = "");
  std::function<void()> RaiseAdLoaded;
  std::function<void()> RaiseAdVideoCompleted;
};

class BannerAd : public AdObject {
 public:
  explicit BannerAd(Engine& engine);
  // Loads and shows a banner at `position`.
  void ShowInBanner(BannerPosition position, std::string tag = "");
};

// The StartApp SDK instance: creates its ad objects.
class StartAppWrapper {
 public:
  explicit StartAppWrapper(Engine& engine) : engine_(engine) {}
  std::unique_ptr<InterstitialAd> createInterstitialAd() const;
  std::unique_ptr<BannerAd> createBannerAd() const;
  // The splash advertisement with the default configuration: a full-screen ad
  // shown as soon as it has loaded. A call while one loads or shows is ignored.
  void showSplash() const;

 private:
  Engine& engine_;
};
StartAppWrapper instance(Engine& engine);
}  // namespace startapp

namespace fb {
class InterstitialAd : public AdObject {
 public:
  InterstitialAd(Engine& engine, std::string placementId);
  // Ties the ad to a scene object (its activity); kept for the ad's owner.
  void Register(GameObject& object) { owner_ = object; }
  void LoadAd() { startLoad(); }
  bool IsValid() const { return loaded(); }
  bool Show() { return showAd(); }
  void Dispose() { dispose(); }

  std::function<void()> InterstitialAdDidLoad;
  std::function<void(const std::string&)> InterstitialAdDidFailWithError;
  std::function<void()> InterstitialAdWillLogImpression;
  std::function<void()> InterstitialAdDidClick;
  std::function<void()> InterstitialAdDidClose;
  std::function<void()> interstitialAdActivityDestroyed;

 private:
  Ref<GameObject> owner_;
};

class RewardedVideoAd : public AdObject {
 public:
  RewardedVideoAd(Engine& engine, std::string placementId);
  void Register(GameObject& object) { owner_ = object; }
  void LoadAd() { startLoad(); }
  bool IsValid() const { return loaded(); }
  bool Show() { return showAd(); }
  void Dispose() { dispose(); }

  std::function<void()> RewardedVideoAdDidLoad;
  std::function<void(const std::string&)> RewardedVideoAdDidFailWithError;
  std::function<void()> RewardedVideoAdWillLogImpression;
  std::function<void()> RewardedVideoAdDidClick;
  std::function<void()> RewardedVideoAdDidSucceed;  // server validation succeeded
  std::function<void()> RewardedVideoAdDidFail;     // server validation failed
  std::function<void()> RewardedVideoAdComplete;
  std::function<void()> RewardedVideoAdDidClose;
  std::function<void()> rewardedVideoAdActivityDestroyed;

 private:
  Ref<GameObject> owner_;
};

class AdView : public AdObject {
 public:
  AdView(Engine& engine, std::string placementId, AdSize size);
  void Register(GameObject& object) { owner_ = object; }
  void LoadAd() { startLoad(); }
  bool IsValid() const { return loaded(); }
  // Shows the loaded banner at a vertical offset in points, or at a position.
  bool Show(double y);
  bool Show(AdPosition position);
  void Dispose() { dispose(); }
  AdSize size() const { return size_; }

  std::function<void()> AdViewDidLoad;
  std::function<void(const std::string&)> AdViewDidFailWithError;
  std::function<void()> AdViewWillLogImpression;
  std::function<void()> AdViewDidClick;

 private:
  AdSize size_;
  Ref<GameObject> owner_;
};
}  // namespace fb

namespace chartboost {
// The SDK's default location; every call of the game uses it.
inline const std::string kDefaultLocation = "Default";

// Chartboost's static SDK for one engine.
class Chartboost {
 public:
  explicit Chartboost(Engine& engine) : engine_(engine) {}
  bool isInitialized() const;
  void CreateWithAppId(const std::string& appId, const std::string& appSignature);
  void cacheInterstitial(const std::string& location);
  void cacheRewardedVideo(const std::string& location);
  bool hasInterstitial(const std::string& location) const;
  bool hasRewardedVideo(const std::string& location) const;
  void showInterstitial(const std::string& location);
  void showRewardedVideo(const std::string& location);
  void setAutoCacheAds(bool autoCache);
  void setShouldRequestInterstitialsInFirstSession(bool allow);
  // The rewarded-video-completed event (location, reward amount).
  Subscription subscribeDidCompleteRewardedVideo(std::function<void(std::string, int)> handler);
  void unsubscribe(Subscription subscription);

 private:
  Engine& engine_;
};
Chartboost sdk(Engine& engine);
}  // namespace chartboost

namespace orvex {
enum class ShowResult { Failed, Skipped, Finished };
inline std::span<const EnumEntry> enumEntries(ShowResult) {
  static constexpr std::array<EnumEntry, 3> kEntries{
      {{"Failed", 0}, {"Skipped", 1}, {"Finished", 2}}};
  return kEntries;
}

// The default placement and the rewarded placement.
inline const std::string kDefaultPlacement = "video";
inline const std::string kRewardedPlacement = "rewardedVideo";

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

// The Orvex Ads service for one engine.
class Advertisement {
 public:
  explicit Advertisement(Engine& engine) : engine_(engine) {}
  bool isSupported() const;
  bool isInitialized() const;
  void Initialize(const std::string& gameId, bool testMode);
  bool IsReady() const { return IsReady(""); }
  // An empty placement id means the default placement.
  bool IsReady(const std::string& placementId) const;
  void Show() { Show("", {}); }
  void Show(const std::string& placementId, ShowOptions options);

 private:
  Engine& engine_;
};
Advertisement service(Engine& engine);
}  // namespace orvex

}  // namespace hs::ads
