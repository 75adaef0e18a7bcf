/*
 * Registers the passenger, bus stop, ambulance and trigger components under string names that
 * repeat the class spellings exactly, odd ones included.
 */
#include "game/core/register.h"
#include "game/passengers/ambulance.h"
#include "game/passengers/bus_stop.h"
#include "game/passengers/passenger.h"
#include "game/passengers/passenger_triggers.h"

namespace hs::game {

void registerPassengersTypes(TypeRegistry& registry) {
  // Registration also speeds up the goal search of the driving HUD: it matches amublancePark and
  // parkManager by a pointer compare, and falls back to dynamic_cast for a type that is not
  // registered.
  registry.component<amublancePark>("amublancePark");
  registry.component<activePatients>("activePatients");
  registry.component<hands>("hands");
  registry.component<myHandController>("myHandController");
  registry.component<parkManager>("parkManager");
  registry.component<gateManager>("gateManager");
  registry.component<busFinderIncomplete>("busFinderIncomplete");
  registry.component<myWayPoints>("myWayPoints");
  registry.component<manController>("manController");
  registry.component<indexChanger>("indexChanger");
  registry.component<dropIndexChanger>("dropIndexChanger");
  registry.component<pleaseSit>("pleaseSit");
  registry.component<droped>("droped");
  registry.component<destroyMan>("destroyMan");
  registry.component<iamchildof>("iamchildof");
}

}  // namespace hs::game
