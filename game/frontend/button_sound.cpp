/*
 * Passes a button press on to the settings controller while one is registered.
 */
#include "game/frontend/button_sound.h"

#include "game/frontend/setting_controller.h"

namespace hs::game {

void ButtonSound::PlayOnButtonPress() {
  if (auto* settings = SettingController::_Instance.get()) settings->PlayOnButtonPress();
}

}  // namespace hs::game
