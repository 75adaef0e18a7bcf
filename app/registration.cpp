/*
 * Registers platform types, then game types, in the global registry once, however often
 * registerAllTypes is called.
 */
#include "app/registration.h"

#include "game/core/register.h"
#include "platform/engine/builtin.h"
#include "platform/engine/reflection.h"

namespace hs::app {

void registerAllTypes() {
  static const bool registered = [] {
    registerPlatformTypes(TypeRegistry::global());
    game::registerGameTypes(TypeRegistry::global());
    return true;
  }();
  (void)registered;
}

}  // namespace hs::app
