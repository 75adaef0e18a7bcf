/*
 * Makes the components of the commando store and selection screens known to the type registry,
 * each under a text name spelled like its class.
 */
#include "game/frontend/commando_economy_register.h"

#include "game/frontend/difficuilty_controller.h"
#include "game/frontend/game_mode_cotroller.h"
#include "game/frontend/in_app_coins.h"
#include "game/frontend/level_controller.h"
#include "game/frontend/scoretext.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/store_panel.h"
#include "game/frontend/unsufficienct_amount_panel.h"
#include "game/frontend/weapon_demo_animtion.h"
#include "game/frontend/weapon_store.h"

namespace hs::game {

void registerCommandoEconomyTypes(TypeRegistry& registry) {
  // The unusual spellings are part of the registered names, so correcting one would change the
  // name its type is known by. A new component needs a line here and its header above.
  registry.component<StoreController>("StoreController");
  registry.component<Store>("Store");
  registry.component<StorePanel>("StorePanel");
  registry.component<UnsufficienctAmountPanel>("UnsufficienctAmountPanel");
  registry.component<InAppCoins>("InAppCoins");
  registry.component<scoretext>("scoretext");
  registry.component<WeaponDemoAnimtion>("WeaponDemoAnimtion");
  registry.component<GameModeCotroller>("GameModeCotroller");
  registry.component<DifficuiltyController>("DifficuiltyController");
  registry.component<LevelController>("LevelController");
}

}  // namespace hs::game
