/*
 * Enters the driving level's data asset and components in the type registry under fixed string
 * names, then hands over to the passenger code for the scene triggers that driving levels also
 * use. A new driving type needs its header included above and its own line in the function.
 */
#include "game/core/register.h"
#include "game/driving/dashboard.h"
#include "game/driving/destination.h"
#include "game/driving/game_manager.h"
#include "game/driving/level_almanac.h"
#include "game/driving/parking.h"
#include "game/driving/player_position_manager.h"
#include "game/driving/reset.h"
#include "game/driving/time_manager.h"
#include "game/driving/trailer.h"
#include "game/driving/truck_switch_manager.h"
#include "game/passengers/scene_triggers.h"

namespace hs::game {

void registerDrivingTypes(TypeRegistry& registry) {
  // The almanac derives from Asset, not Component, so it takes the asset call; the types below it
  // are registered as components.
  registry.asset<levelAlmanac>("levelAlmanac");
  // The string is a separate literal, so renaming a class does not rename its entry here.
  registry.component<GameManager>("GameManager");
  registry.component<BackKeyPause>("BackKeyPause");
  registry.component<TimeManager>("TimeManager");
  registry.component<PlayerPositionManager>("PlayerPositionManager");
  registry.component<TruckSwitchManager>("TruckSwitchManager");
  registry.component<ParkingManager>("ParkingManager");
  registry.component<ParkingTrigger>("ParkingTrigger");
  registry.component<DestinationManager>("DestinationManager");
  registry.component<levelEndPoint>("levelEndPoint");
  registry.component<levelCompletion>("levelCompletion");
  registry.component<ZodeRedozJoint>("ZodeRedozJoint");
  registry.component<trailerAttached>("trailerAttached");
  registry.component<cargoManager>("cargoManager");
  registry.component<ChangeMaterialOfTruck>("ChangeMaterialOfTruck");
  registry.component<resetPlayer>("resetPlayer");
  registry.component<checkPointgeter>("checkPointgeter");
  registry.component<iAmCheckPoint>("iAmCheckPoint");
  registry.component<gearManager>("gearManager");
  registry.component<sirenManager>("sirenManager");
  // Traffic and the scene triggers of the driving levels.
  registerSceneTriggerTypes(registry);
}

}  // namespace hs::game
