// The StartApp wrapper on the AdManager object: a plain interstitial, a
// rewarded video that plays as soon as it has loaded, and a banner.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

class myStartApp : public Component {
 public:
  std::unique_ptr<ads::startapp::InterstitialAd> iAd;
  std::unique_ptr<ads::startapp::InterstitialAd> wAd;
  std::unique_ptr<ads::startapp::BannerAd> bAd;

  static void reflect(TypeBuilder<myStartApp>& t);

  void start() override;

  void loadStartAppInstential();
  // Sets wAd's handlers (show on load, reward on completion) and loads it.
  void loadStartAppRewarded();
  bool showStartAppInstential();
  bool showStartAppRewarded();
  void showStartAppBanner();
};

}  // namespace hs::game
