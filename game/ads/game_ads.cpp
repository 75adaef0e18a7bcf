/*
 * Shows one picture from a list and opens the address stored at the same index when the button is
 * clicked. start() works out the last index, then either draws one picture or sets a repeating
 * timer on ShowRandomAds. GameIndex links the two lists, so their entries must stay in the same
 * order.
 */
#include "game/ads/game_ads.h"

#include "game/core/checked.h"
#include "game/frontend/connectionavailabilty_modified.h"

namespace hs::game {

void GameAds::reflect(TypeBuilder<GameAds>& t) {
  t.field("AllAdsTextures", &GameAds::AllAdsTextures)
      .field("AllGamesURL", &GameAds::AllGamesURL)
      .field("GameIndex", &GameAds::GameIndex)
      .field("TotalAds", &GameAds::TotalAds)
      .field("Ad", &GameAds::Ad)
      .field("RandomMode", &GameAds::RandomMode)
      .op("ShowRandomAds", &GameAds::ShowRandomAds)
      .op("DownloadBtnClick", &GameAds::DownloadBtnClick);
}

void GameAds::start() {
  Ad = getComponent<Image>();
  // An empty list gives -1; ShowRandomAds then settles on index 0 in both modes.
  TotalAds = static_cast<int>(AllAdsTextures.size()) - 1;
  if (RandomMode)
    ShowRandomAds();
  else
    invokeRepeating("ShowRandomAds", kRotationSeconds, kRotationSeconds);
}

void GameAds::checkData(std::vector<std::string>& problems) const {
  if (AllAdsTextures.empty()) problems.push_back("AllAdsTextures is empty, at least one needed");
  if (AllGamesURL.size() < AllAdsTextures.size())
    problems.push_back("AllGamesURL has " + std::to_string(AllGamesURL.size()) + " entries, " +
                       std::to_string(AllAdsTextures.size()) + " needed");
}

// In rotation the index moves before the picture is set: three pictures make TotalAds 2, so from 0
// the timer shows 1, 2, 0.
void GameAds::ShowRandomAds() {
  if (RandomMode)
    GameIndex = TotalAds > 0 ? engine().application().randomRange(0, TotalAds) : 0;
  else
    GameIndex = GameIndex < TotalAds ? GameIndex + 1 : 0;
  const Ref<Texture>* picture = at(AllAdsTextures, GameIndex);
  if (auto* image = Ad.get(); image && picture) image->sprite = *picture;
}

void GameAds::DownloadBtnClick() {
  auto* connection = ConnectionavailabiltyModified::share.get();
  if (!connection) return;
  if (!connection->InternetConectionAvailable()) {
    connection->ShowNonetworkPanel();
    return;
  }
  if (const std::string* url = at(AllGamesURL, GameIndex)) engine().application().openURL(*url);
}

}  // namespace hs::game
