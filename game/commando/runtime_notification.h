// Flashes a message on the instruction panel for five seconds.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class RuntimeNotification : public Component {
 public:
  // Set at start.
  static inline Ref<RuntimeNotification> share;

  void start() override;

  void ShowRunTimeNotification(std::string Notification);
  void HideRunTimeNotification();

  static void reflect(TypeBuilder<RuntimeNotification>& t) {
    t.op("ShowRunTimeNotification", &RuntimeNotification::ShowRunTimeNotification)
        .op("HideRunTimeNotification", &RuntimeNotification::HideRunTimeNotification)
        .staticField("share", &RuntimeNotification::share);
  }

 private:
  Routine flash(std::string message);
};

}  // namespace hs::game
