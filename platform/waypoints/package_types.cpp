#include "platform/engine/builtin.h"

namespace hs {

void registerPackageTypes(TypeRegistry&) {}

}  // namespace hs
