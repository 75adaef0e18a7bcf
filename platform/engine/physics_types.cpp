#include "platform/engine/builtin.h"

namespace hs {

void registerPhysicsTypes(TypeRegistry&) {}

}  // namespace hs
