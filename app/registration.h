// Fills the process-wide type registry with every engine and game type.
#pragma once

namespace hs::app {

// Safe to call more than once; only the first call registers.
void registerAllTypes();

}  // namespace hs::app
