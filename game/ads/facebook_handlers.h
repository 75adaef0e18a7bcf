// The Facebook Audience Network callbacks that FBManager and FacebookADS both
// attach to their ads: the same log lines and the same loaded/closed flags.
#pragma once

#include <functional>

#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

// A manager's flags for one kind of ad, and what the callbacks do with them.
struct FacebookAdState {
  bool& loaded;
  bool& closed;
  // FBManager forgets a loaded ad when a reload fails; FacebookADS keeps the flag.
  bool clearLoadedOnFailure;
  // Hands the closed ad back to its holder.
  std::function<void()> release;
};

void attachFacebookInterstitialHandlers(Engine& engine, ads::fb::InterstitialAd& ad,
                                        FacebookAdState state);
void attachFacebookRewardedHandlers(Engine& engine, ads::fb::RewardedVideoAd& ad,
                                    FacebookAdState state);

}  // namespace hs::game
