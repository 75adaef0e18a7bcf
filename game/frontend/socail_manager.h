// The driving game's main menu: cash display, play, links, exit confirmation
// and the rewarded video.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class SocailManager : public Component {
 public:
  Ref<GameObject> loading;
  Ref<Text> totalcoins;
  Ref<GameObject> exitPanal;

  void start() override;
  void update() override;

  void more(std::string link);
  void privacy(std::string link);
  // Opens `link` followed by the application's package identifier.
  void rateUs(std::string link);
  // Shows the loading panel, then asks for the menu-play ad; the name is unused.
  void gotoLevel(std::string levelName);
  void getUserName();
  void exit();
  void yes();
  void quitGame();
  void no();
  void showRewardVideo();

  static void reflect(TypeBuilder<SocailManager>& t);
};

}  // namespace hs::game
