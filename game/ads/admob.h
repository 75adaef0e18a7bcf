// The AdMob wrapper owned by AdManager: the banner view, and one interstitial
// at a time with a show-once guard and a bounded reload after failed loads.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class AdMob {
 public:
  // Failed interstitial loads that are each followed by a new request.
  static constexpr int kMaxInterstitialRetries = 20;

  std::unique_ptr<ads::admob::BannerView> bannerView;
  std::unique_ptr<ads::admob::InterstitialAd> interstitial;
  bool interstitialShowed = false;
  bool interstitialStopped = false;
  int interstitialFailedCounter = 0;
  std::string interstitialID;

  // The component whose engine and log the wrapper uses; set before any request.
  void attach(Component& owner) { owner_ = owner; }

  void RequestBanner(std::string adID, ads::admob::AdSize size, ads::admob::AdPosition position);
  void RequestInterstitial(std::string adID);
  void ReinitializeIterstitial();
  // A request carrying "npa": "1" when the stored "AdmobGdpr" is 1, else "0".
  ads::admob::AdRequest createAdRequest() const;
  // Shows the loaded interstitial at most once; false when refused or not ready.
  bool ShowInterstitial();

 private:
  void attachInterstitialHandlers();
  void attachBannerHandlers();
  void onInterstitialFailed(const ads::admob::AdFailedToLoadEventArgs& args);
  void onInterstitialClosed();
  void log(std::string text) const;

  Ref<Component> owner_;
};

}  // namespace hs::game
