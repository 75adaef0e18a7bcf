#include "game/core/register.h"

namespace hs::game {

void registerAdsTypes(TypeRegistry&) {}

}  // namespace hs::game
