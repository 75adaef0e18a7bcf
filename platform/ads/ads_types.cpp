#include "platform/engine/builtin.h"

namespace hs {

void registerAdTypes(TypeRegistry&) {}

}  // namespace hs
