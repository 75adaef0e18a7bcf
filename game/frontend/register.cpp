#include "game/core/register.h"

namespace hs::game {

void registerFrontendTypes(TypeRegistry&) {}

}  // namespace hs::game
