/*
 * Fills in the callbacks of Facebook interstitials and rewarded videos so that load, close and
 * failure events update the manager's flags. Callbacks that need the state hold their own copy,
 * but the copied bool members are references, so writes land in the manager, which has to outlive
 * the ad. The attach call belongs before LoadAd, as both managers do it.
 */
#include "game/ads/facebook_handlers.h"

namespace hs::game {

namespace {

auto logger(Engine& engine) {
  return [&engine](std::string text) { engine.log().info(std::move(text)); };
}

}  // namespace

void attachFacebookInterstitialHandlers(Engine& engine, ads::fb::InterstitialAd& ad,
                                        FacebookAdState state) {
  auto log = logger(engine);
  ad.InterstitialAdDidLoad = [log, state] {
    log("Interstitial ad loaded.");
    // Writing works in a non-mutable lambda because loaded is a reference member.
    state.loaded = true;
    state.closed = false;
  };
  ad.InterstitialAdDidFailWithError = [log, state](const std::string& error) {
    log("Interstitial ad failed to load with error: " + error);
    if (state.clearLoadedOnFailure) state.loaded = false;
  };
  ad.InterstitialAdWillLogImpression = [log] { log("Interstitial ad logged impression."); };
  ad.InterstitialAdDidClick = [log] { log("Interstitial ad clicked."); };
  ad.InterstitialAdDidClose = [log, state] {
    log("Interstitial ad did close.");
    state.closed = true;
    // Comes last, so nothing captured is used after the ad is handed back.
    state.release();
  };
  ad.interstitialAdActivityDestroyed = [log, state] {
    // A load resets closed and a close sets it, so after a close this stays quiet until another
    // load.
    if (state.closed) return;
    log("Interstitial activity destroyed without being closed first.");
    log("Game should resume.");
  };
}

void attachFacebookRewardedHandlers(Engine& engine, ads::fb::RewardedVideoAd& ad,
                                    FacebookAdState state) {
  auto log = logger(engine);
  ad.RewardedVideoAdDidLoad = [log, state] {
    log("RewardedVideo ad loaded.");
    state.loaded = true;
    state.closed = false;
  };
  ad.RewardedVideoAdDidFailWithError = [log, state](const std::string& error) {
    log("RewardedVideo ad failed to load with error: " + error);
    if (state.clearLoadedOnFailure) state.loaded = false;
  };
  ad.RewardedVideoAdWillLogImpression = [log] { log("RewardedVideo ad logged impression."); };
  ad.RewardedVideoAdDidClick = [log] { log("RewardedVideo ad clicked."); };
  // Server validation results are logged and change no flag.
  ad.RewardedVideoAdDidSucceed = [log] { log("Rewarded video ad validated by server"); };
  ad.RewardedVideoAdDidFail = [log] {
    log("Rewarded video ad not validated, or no response from server");
  };
  ad.RewardedVideoAdDidClose = [log, state] {
    log("Rewarded video ad did close.");
    state.closed = true;
    state.release();
  };
  ad.rewardedVideoAdActivityDestroyed = [log, state] {
    if (state.closed) return;
    log("Rewarded video activity destroyed without being closed first.");
    log("Game should resume. User should not get a reward.");
  };
}

}  // namespace hs::game
