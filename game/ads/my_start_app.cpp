/*
 * Creates the StartApp ads once at start, requests the interstitial and the rewarded video, and
 * shows the banner if the AdManager asks for it. The ad pointers are empty until start() has run,
 * so the other methods check them before use.
 */
#include "game/ads/my_start_app.h"

#include "game/ads/ad_manager.h"

namespace hs::game {

void myStartApp::reflect(TypeBuilder<myStartApp>& t) {
  t.op("loadStartAppInstential", &myStartApp::loadStartAppInstential)
      .op("loadStartAppRewarded", &myStartApp::loadStartAppRewarded)
      .op("showStartAppInstential", &myStartApp::showStartAppInstential)
      .op("showStartAppRewarded", &myStartApp::showStartAppRewarded)
      .op("showStartAppBanner", &myStartApp::showStartAppBanner);
}

void myStartApp::start() {
  // An object about to be destroyed creates no ads, so its pointers stay empty and its show
  // methods do nothing.
  if (gameObject().isMarkedForDestroy()) return;
  auto sdk = ads::startapp::instance(engine());
  iAd = sdk.createInterstitialAd();
  wAd = sdk.createInterstitialAd();
  bAd = sdk.createBannerAd();
  iAd->LoadAd(ads::startapp::AdType::Automatic);
  loadStartAppRewarded();
  if (auto* manager = AdManager::instance(engine()); manager && manager->isStartAppBanner)
    showStartAppBanner();
}

void myStartApp::loadStartAppInstential() {
  if (iAd) iAd->LoadAd(ads::startapp::AdType::Automatic);
}

void myStartApp::loadStartAppRewarded() {
  if (!wAd) return;
  // Assigned, not added: loading again must not pay twice for one video.
  wAd->RaiseAdLoaded = [this] { wAd->ShowAd(); };
  wAd->RaiseAdVideoCompleted = [this] {
    // Looked up when the video ends, not when it is loaded; without a manager at that moment no
    // reward is given.
    if (auto* manager = AdManager::instance(engine())) manager->giveReward();
    engine().log().info("VideoCompleted");
  };
  wAd->LoadAd(ads::startapp::AdType::Rewarded);
}

// Showing does not request the next ad; that takes another loadStartAppInstential() call.
bool myStartApp::showStartAppInstential() {
  if (!iAd || !iAd->IsReady()) return false;
  iAd->ShowAd();
  return true;
}

bool myStartApp::showStartAppRewarded() {
  if (!wAd || !wAd->IsReady()) return false;
  wAd->ShowAd();
  return true;
}

void myStartApp::showStartAppBanner() {
  auto* manager = AdManager::instance(engine());
  if (bAd && manager) bAd->ShowInBanner(manager->startAppBannerPosition);
}

}  // namespace hs::game
