#include "game/core/register.h"

namespace hs::game {

void registerDrivingTypes(TypeRegistry&) {}

}  // namespace hs::game
