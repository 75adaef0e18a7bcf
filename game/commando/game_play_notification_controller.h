// The mission instruction panel: picks the instruction that fits the mission
// and its counters, starts the countdown where the instruction has one, and
// fades the panel in and out.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class GamePlayNotificationController : public Component {
 public:
  // The notification label's animator, taken at start.
  Ref<Animator> AnimatorComponent;
  Ref<GameObject> notificationPanel;
  Ref<Text> _notificationText;
  // Set when the component wakes and again when it starts.
  static inline Ref<GamePlayNotificationController> _instace;

  void awake() override;
  void start() override;

  // Sets the instruction of the moment (if any fits), then fades the panel in.
  void ShowGamePlayNotification();
  void HideGamePlayNotification();
  // Fades in and shows the panel without touching its text.
  void ShowRunTimeNotification();
  void FadIn();
  void FadOut();

  static void reflect(TypeBuilder<GamePlayNotificationController>& t);

 private:
  void setAnimatorBool(const char* parameter, bool value);
};

}  // namespace hs::game
