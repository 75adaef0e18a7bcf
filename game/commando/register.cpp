/*
 * Makes the commando mode's components known to the type registry, each under a string name, in
 * one call that takes the registry from its caller. The fields and operations of a type are not
 * given here; they are listed in that type's own `reflect`.
 */
#include "game/core/register.h"

#include "game/commando/enemy_counter.h"
#include "game/commando/game_play_notification_controller.h"
#include "game/commando/game_play_ui_controller.h"
#include "game/commando/grenade_thrower.h"
#include "game/commando/helicopter.h"
#include "game/commando/hostage.h"
#include "game/commando/mission_briefing.h"
#include "game/commando/mission_enemy.h"
#include "game/commando/mission_navigation.h"
#include "game/commando/mission_task.h"
#include "game/commando/panel_switch.h"
#include "game/commando/player_health.h"
#include "game/commando/player_position_holdar.h"
#include "game/commando/player_weapon.h"
#include "game/commando/runtime_notification.h"
#include "game/commando/soldier_movement.h"
#include "game/commando/timer.h"
#include "game/commando/type_writter.h"
#include "game/commando/walk_pad.h"
#include "game/commando/weapon_switch.h"

namespace hs::game {

void registerCommandoTypes(TypeRegistry& registry) {
  // The string and the template argument are separate, and the compiler does not check that they
  // agree. A new component needs both its include above and a line here; plain helpers such as
  // RouteWalker are not components and have no entry.
  registry.component<EnemyCounter>("EnemyCounter");
  // The name keeps the class's lower-case first letter and its spelling; a tidied string would
  // register a different name.
  registry.component<playerPositionHoldar>("playerPositionHoldar");
  registry.component<Helicopter>("Helicopter");
  registry.component<GamePlayUIController>("GamePlayUIController");
  registry.component<GamePlayNotificationController>("GamePlayNotificationController");
  registry.component<Timer>("Timer");
  registry.component<TypeWritter>("TypeWritter");
  registry.component<RuntimeNotification>("RuntimeNotification");
  registry.component<MissionEnemy>("MissionEnemy");
  registry.component<MissionTask>("MissionTask");
  registry.component<PlayerWeapon>("PlayerWeapon");
  registry.component<PanelSwitch>("PanelSwitch");
  registry.component<SoldierMovement>("SoldierMovement");
  registry.component<WalkPad>("WalkPad");
  registry.component<PlayerHealth>("PlayerHealth");
  registry.component<GrenadeThrower>("GrenadeThrower");
  registry.component<WeaponSwitch>("WeaponSwitch");
  registry.component<Hostage>("Hostage");
  registry.component<MissionNavigation>("MissionNavigation");
  registry.component<MissionBriefing>("MissionBriefing");
}

}  // namespace hs::game
