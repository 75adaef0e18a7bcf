/*
 * Shows a message on the shared notification panel and hides it again from a routine, so the
 * caller goes on at once while the wait runs.
 */
#include "game/commando/runtime_notification.h"

#include "game/commando/game_play_notification_controller.h"
#include "game/core/show_hide.h"

namespace hs::game {

namespace {
constexpr double kShownSeconds = 5;
}

void RuntimeNotification::start() {
  share = this;
}

void RuntimeNotification::ShowRunTimeNotification(std::string Notification) {
  startRoutine(flash(std::move(Notification)));
}

void RuntimeNotification::HideRunTimeNotification() {
  if (auto* panel = GamePlayNotificationController::_instace.get())
    panel->HideGamePlayNotification();
}

// Takes the message by value: the routine outlives the call that started it, and a reference could
// dangle.
Routine RuntimeNotification::flash(std::string message) {
  if (auto* panel = GamePlayNotificationController::_instace.get()) {
    panel->ShowRunTimeNotification();
    setLabel(panel->_notificationText, message);
  }
  co_await waitSeconds(kShownSeconds);
  HideRunTimeNotification();
}

}  // namespace hs::game
