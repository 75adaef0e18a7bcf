#include "platform/engine/builtin.h"

namespace hs {

void registerAnimationTypes(TypeRegistry&) {}

}  // namespace hs
