/*
 * Enters the ad components in the type registry, each under a string equal to its class name.
 */
#include "game/core/register.h"

#include "game/ads/ad_manager.h"
#include "game/ads/adtesting.h"
#include "game/ads/facebook_ads.h"
#include "game/ads/fb_manager.h"
#include "game/ads/game_ads.h"
#include "game/ads/game_engine.h"
#include "game/ads/my_start_app.h"

namespace hs::game {

// A new ad component needs its header included above and its own line here.
void registerAdsTypes(TypeRegistry& registry) {
  registry.component<AdManager>("AdManager");
  registry.component<FBManager>("FBManager");
  registry.component<FacebookADS>("FacebookADS");
  registry.component<GAME_ENGINE>("GAME_ENGINE");
  registry.component<myStartApp>("myStartApp");
  registry.component<Adtesting>("Adtesting");
  registry.component<GameAds>("GameAds");
}

}  // namespace hs::game
