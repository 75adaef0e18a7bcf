// The cross-promotion panel: a picture of another game that changes every
// five seconds (or is drawn once at random) and a download button for it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class GameAds : public Component {
 public:
  static constexpr float kRotationSeconds = 5;

  std::vector<Ref<Texture>> AllAdsTextures;
  // Store page of each promoted game, in the order of the pictures.
  std::vector<std::string> AllGamesURL;
  // The picture on show.
  int GameIndex = 0;
  // The last picture index, set at start.
  int TotalAds = 0;
  Ref<Image> Ad;
  bool RandomMode = false;

  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  void ShowRandomAds();
  void DownloadBtnClick();

  static void reflect(TypeBuilder<GameAds>& t);
};

}  // namespace hs::game
