#include "game/core/register.h"

namespace hs::game {

void registerPassengersTypes(TypeRegistry&) {}

}  // namespace hs::game
