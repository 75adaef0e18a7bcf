#include "game/core/register.h"

namespace hs::game {

void registerVisualsTypes(TypeRegistry&) {}

}  // namespace hs::game
