#include "platform/engine/builtin.h"

namespace hs {

void registerUiTypes(TypeRegistry&) {}

}  // namespace hs
