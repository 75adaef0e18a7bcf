/*
 * Requests AdMob banners and interstitials and reloads the interstitial by itself. A request
 * builds the ad object, hooks its callbacks and then loads; the interstitial's close and failure
 * callbacks lead back to ReinitializeIterstitial, which requests the same ID again.
 * ShowInterstitial is gated by interstitialShowed, cleared by a new request, and by
 * interstitialStopped, set once failures exceed the limit. attach() has to come first, since
 * requests return early without an owner.
 */
#include "game/ads/admob.h"

#include "game/core/keys.h"

namespace hs::game {

void AdMob::log(std::string text) const {
  if (auto* owner = owner_.get()) owner->engine().log().info(std::move(text));
}

// Without an owner the stored setting is not read and the request carries "0".
ads::admob::AdRequest AdMob::createAdRequest() const {
  Component* owner = owner_.get();
  bool nonPersonalised = owner && owner->engine().store().getInt(keys::kAdmobGdpr) == 1;
  return ads::admob::AdRequestBuilder().AddExtra("npa", nonPersonalised ? "1" : "0").Build();
}

void AdMob::RequestBanner(std::string adID, ads::admob::AdSize size,
                          ads::admob::AdPosition position) {
  Component* owner = owner_.get();
  if (!owner) return;
  bannerView =
      std::make_unique<ads::admob::BannerView>(owner->engine(), std::move(adID), size, position);
  // Handlers go on before LoadAd so that a result reported early still reaches them.
  attachBannerHandlers();
  bannerView->LoadAd(createAdRequest());
}

void AdMob::attachBannerHandlers() {
  bannerView->OnAdLoaded = [this] { log("HandleAdLoaded event received."); };
  bannerView->OnAdFailedToLoad = [this](const ads::admob::AdFailedToLoadEventArgs& args) {
    log("HandleFailedToReceiveAd event received with message: " + args.Message);
  };
  bannerView->OnAdOpening = [this] { log("HandleAdOpened event received"); };
  bannerView->OnAdClosed = [this] {
    log("HandleAdClosing event received");
    log("HandleAdClosed event received");
  };
  bannerView->OnAdLeavingApplication = [this] { log("HandleAdLeftApplication event received"); };
}

void AdMob::RequestInterstitial(std::string adID) {
  Component* owner = owner_.get();
  if (!owner) return;
  // Kept so that a reload after a close or failure can ask for the same ad.
  interstitialID = std::move(adID);
  interstitial = std::make_unique<ads::admob::InterstitialAd>(owner->engine(), interstitialID);
  attachInterstitialHandlers();
  interstitial->LoadAd(createAdRequest());
  interstitialShowed = false;
}

void AdMob::ReinitializeIterstitial() {
  if (interstitial) interstitial->Destroy();
  // The ID is passed by value, so the member is copied before it is assigned to itself.
  RequestInterstitial(interstitialID);
  interstitialShowed = false;
}

void AdMob::attachInterstitialHandlers() {
  interstitial->OnAdLoaded = [this] { log("HandleInterstitialLoaded event received."); };
  interstitial->OnAdFailedToLoad = [this](const ads::admob::AdFailedToLoadEventArgs& args) {
    onInterstitialFailed(args);
  };
  interstitial->OnAdOpening = [this] { log("HandleInterstitialOpened event received"); };
  interstitial->OnAdClosed = [this] { onInterstitialClosed(); };
  interstitial->OnAdLeavingApplication = [this] {
    log("HandleInterstitialLeftApplication event received");
  };
}

void AdMob::onInterstitialFailed(const ads::admob::AdFailedToLoadEventArgs& args) {
  log("HandleInterstitialFailedToLoad event received with message: " + args.Message);
  log(args.ToString());
  // The test uses the count before the increment: failures 1 to 20 see 0 to 19 and reload, failure
  // 21 sees 20 and stops. Nothing here resets the count after a successful load.
  bool retry = interstitialFailedCounter < kMaxInterstitialRetries;
  ++interstitialFailedCounter;
  if (retry)
    ReinitializeIterstitial();
  else
    interstitialStopped = true;
}

void AdMob::onInterstitialClosed() {
  log("HandleInterstitialClosing event received");
  log("HandleInterstitialClosed event received");
  ReinitializeIterstitial();
}

bool AdMob::ShowInterstitial() {
  if (interstitialShowed || interstitialStopped) {
    log("Interstitial already showed");
    return false;
  }
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    interstitialShowed = true;
    return true;
  }
  log("Interstitial is not ready yet.");
  return false;
}

}  // namespace hs::game
