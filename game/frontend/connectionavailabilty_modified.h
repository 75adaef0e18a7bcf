// Internet check and the no-network panel shared by every online button.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class ConnectionavailabiltyModified : public Component {
 public:
  // The instance that woke last.
  static inline Ref<ConnectionavailabiltyModified> share;

  Ref<GameObject> NonetworkPanel;

  void awake() override;

  // Whether the platform reports the internet as reachable.
  bool InternetConectionAvailable();
  // Pauses the game and shows the panel.
  void ShowNonetworkPanel();
  // Resumes the game, hides the panel and closes the insufficient-amount panel
  // when one is registered.
  void CloseNonetworkPanel();

  static void reflect(TypeBuilder<ConnectionavailabiltyModified>& t) {
    t.field("NonetworkPanel", &ConnectionavailabiltyModified::NonetworkPanel)
        .op("InternetConectionAvailable",
            &ConnectionavailabiltyModified::InternetConectionAvailable)
        .op("ShowNonetworkPanel", &ConnectionavailabiltyModified::ShowNonetworkPanel)
        .op("CloseNonetworkPanel", &ConnectionavailabiltyModified::CloseNonetworkPanel)
        .staticField("share", &ConnectionavailabiltyModified::share);
  }
};

}  // namespace hs::game
