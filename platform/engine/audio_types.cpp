#include "platform/engine/builtin.h"

namespace hs {

void registerAudioTypes(TypeRegistry&) {}

}  // namespace hs
