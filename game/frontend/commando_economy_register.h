// Registration of the commando store and selection screens' types.
#pragma once

#include "platform/engine.h"

namespace hs::game {

void registerCommandoEconomyTypes(TypeRegistry& registry);

}  // namespace hs::game
