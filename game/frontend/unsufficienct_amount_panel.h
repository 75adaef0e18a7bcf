// The insufficient-amount panel: pauses the game, shows the icon of the item
// that could not be afforded and offers to watch a video.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace hs::game {

class ConnectionavailabiltyModified;

class UnsufficienctAmountPanel : public Component {
 public:
  // The instance that started last.
  static inline Ref<UnsufficienctAmountPanel> share;

  Ref<GameObject> thisPanel;
  // Gates the watch-video buttons.
  bool AdReady = false;
  // Found by type at start when no connectivity component is registered.
  Ref<ConnectionavailabiltyModified> _instance;
  // 0 health box, 1 grenade, 2 coins.
  std::vector<Ref<Texture>> itmeIcons;
  Ref<Image> TargetImage;

  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Icon from the item flags as they stand ("Health", else "Gernades", else
  // coins), then shows the panel and pauses the game.
  void ShowUnsuffienPanel();
  // Hides the panel, resumes the game and clears the three item flags.
  void closeUnsuffienPanel();
  void WatchVide();
  void WatchVidecoins();
  void WatchVide_Grenade();
  void WatchVide_Health();

  static void reflect(TypeBuilder<UnsufficienctAmountPanel>& t);

 private:
  bool videoOffered();
  // Writes `value` under `flag` when a video can be offered, else shows a no-network panel.
  void offerVideo(std::string_view flag, int value);
};

}  // namespace hs::game
