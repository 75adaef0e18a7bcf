// libFuzzer target: the scenario parser on arbitrary text. A ScriptError is
// the promised answer to a bad script; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/registration.h"
#include "app/scenario/fixture_components.h"
#include "app/scenario/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The types scripts name, as the runner registers them.
  static const bool registered = [] {
    hs::app::registerAllTypes();
    hs::app::scenario::registerFixtureComponents(hs::TypeRegistry::global());
    return true;
  }();
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    hs::app::scenario::parseScript(text, "/nonexistent");
  } catch (const hs::app::scenario::ScriptError&) {
    // A mistake in the script, reported with its line.
  }
  return 0;
}
