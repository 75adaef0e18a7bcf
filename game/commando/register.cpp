#include "game/core/register.h"

namespace hs::game {

void registerCommandoTypes(TypeRegistry&) {}

}  // namespace hs::game
