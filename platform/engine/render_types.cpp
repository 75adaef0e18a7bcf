#include "platform/engine/builtin.h"

namespace hs {

void registerRenderTypes(TypeRegistry&) {}

}  // namespace hs
