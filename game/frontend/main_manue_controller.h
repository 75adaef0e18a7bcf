// The commando menu flow: first and next panel, settings, store, web links
// and the exit confirmation.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class MainManueController : public Component {
 public:
  // Set only by Awkake, which a scene binding calls.
  static inline Ref<MainManueController> share;

  Ref<GameObject> CurrentPanel;
  Ref<GameObject> NextPanel;
  Ref<GameObject> SettingPanel;
  Ref<GameObject> StorePanel;
  Ref<GameObject> Exitpanel;
  std::string MoreGamesURL;
  std::string RateUSURL;
  std::string PrivacyPolicyURL;

  void start() override;
  void update() override;

  void PlayButtonClick();
  void MoreGamesBtnClick();
  void RateUsBtnClick();
  void PrivacyBtnClick();
  void ShareBtnClick() {}
  void SettingBtnClick();
  void StoreBtnClick();
  void QuitBtnClick();
  void YesExit();
  void NoExit();
  void Awkake();

  static void reflect(TypeBuilder<MainManueController>& t);

 private:
  // Opens the menu on the next panel once after a won mission.
  void resumeTimeAndSound();
  void applyShowLevels();
  // Opens `url` when online, else shows the no-network panel.
  void openOnline(const std::string& url);
};

}  // namespace hs::game
