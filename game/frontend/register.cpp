/*
 * Ties the front end's component classes to the names under which the registry knows them. The
 * strings repeat the class names letter for letter, odd spellings and lower-case initials
 * included, so renaming a class does not by itself change its registered name.
 */
#include "game/core/register.h"
#include "game/frontend/button_sound.h"
#include "game/frontend/commando_economy_register.h"
#include "game/frontend/connectionavailabilty_modified.h"
#include "game/frontend/fader.h"
#include "game/frontend/level_lock_manager.h"
#include "game/frontend/main_manue_controller.h"
#include "game/frontend/music_manager.h"
#include "game/frontend/rate_us_manager.h"
#include "game/frontend/rating_bar.h"
#include "game/frontend/scene_loading.h"
#include "game/frontend/scroll_strip.h"
#include "game/frontend/setting_controller.h"
#include "game/frontend/setting_panel.h"
#include "game/frontend/socail_manager.h"
#include "game/frontend/social_networks.h"
#include "game/frontend/vehicle_lock_manager.h"

namespace hs::game {

void registerFrontendTypes(TypeRegistry& registry) {
  registry.component<LevelLockManager>("LevelLockManager");
  registry.component<ButtonSound>("ButtonSound");
  registry.component<ScrollStrip>("ScrollStrip");
  registry.component<vehicleLockManager>("vehicleLockManager");
  registry.component<SocailManager>("SocailManager");
  registry.component<MainManueController>("MainManueController");
  registry.component<rateUsManager>("rateUsManager");
  registry.component<RatingBar>("RatingBar");
  registry.component<SettingPanel>("SettingPanel");
  registry.component<SettingController>("SettingController");
  registry.component<MusicManager>("MusicManager");
  registry.component<ConnectionavailabiltyModified>("ConnectionavailabiltyModified");
  registry.component<SocialNetworks>("SocialNetworks");
  // This line and the four after it cover the components of scene_loading.h; a further one
  // declared there needs its own line here.
  registry.component<SplashManager>("SplashManager");
  registry.component<LoadNextLevel>("LoadNextLevel");
  registry.component<LoadingManager>("LoadingManager");
  registry.component<laodingScene>("laodingScene");
  registry.component<loadNextScene>("loadNextScene");
  registry.component<Fader>("Fader");
  // The commando economy types have their own registration function, which receives the same
  // registry, so callers of registerFrontendTypes need no second call for them.
  registerCommandoEconomyTypes(registry);
}

}  // namespace hs::game
