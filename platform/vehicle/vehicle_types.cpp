#include "platform/engine/builtin.h"

namespace hs {

void registerVehicleTypes(TypeRegistry&) {}

}  // namespace hs
