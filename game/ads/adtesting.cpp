/*
 * Forwards test buttons to the ad managers. The first five go through showSequence to AdManager's
 * rotation for a fixed index, and the other four call FacebookADS directly; a manager that cannot
 * be found makes the press do nothing.
 */
#include "game/ads/adtesting.h"

#include "game/ads/ad_manager.h"
#include "game/ads/facebook_ads.h"

namespace hs::game {

void Adtesting::reflect(TypeBuilder<Adtesting>& t) {
  t.op("showAdmobInit", &Adtesting::showAdmobInit)
      .op("showorvexInit", &Adtesting::showorvexInit)
      .op("showorvexReward", &Adtesting::showorvexReward)
      .op("showchartboostInit", &Adtesting::showchartboostInit)
      .op("showchartboostreward", &Adtesting::showchartboostreward)
      .op("FBINT", &Adtesting::FBINT)
      .op("FBREWADED", &Adtesting::FBREWADED)
      .op("BANNERshow", &Adtesting::BANNERshow)
      .op("BannerDis", &Adtesting::BannerDis);
}

void Adtesting::showSequence(int index) {
  if (auto* manager = AdManager::instance(engine())) manager->ShowSequence(index);
}

// The index picks a rotation, so the network that answers depends on AdManager's table and not on
// this method's name.
void Adtesting::showAdmobInit() {
  showSequence(0);
}
void Adtesting::showorvexInit() {
  showSequence(1);
}
void Adtesting::showorvexReward() {
  showSequence(2);
}
void Adtesting::showchartboostInit() {
  showSequence(3);
}
void Adtesting::showchartboostreward() {
  showSequence(4);
}

void Adtesting::FBINT() {
  if (auto* facebook = FacebookADS::instance(engine())) facebook->Facebook_Interstitial_Ads_Show();
}
void Adtesting::FBREWADED() {
  if (auto* facebook = FacebookADS::instance(engine())) facebook->Facebook_Show_Ads_Rewarded();
}
// Loads a banner even when FacebookBannerShow is off.
void Adtesting::BANNERshow() {
  if (auto* facebook = FacebookADS::instance(engine())) facebook->Facebook_Banner_Ads_Load();
}
void Adtesting::BannerDis() {
  if (auto* facebook = FacebookADS::instance(engine())) facebook->Facebook_distroy_Ads_Banner();
}

}  // namespace hs::game
