// A headless engine on a fresh temporary directory with the platform types
// registered, for tests of the platform services.
#pragma once

#include "platform/engine/builtin.h"
#include "tests/unit/engine_test_support.h"

namespace hs::testing {

// For field writes that hold no references.
struct NoRefs : RefResolver {
  GameObject* object(const std::string&) override { return nullptr; }
  Asset* asset(const std::string&) override { return nullptr; }
};

class PlatformTest : public hs::test::EngineTest {
 protected:
  void SetUp() override { registerPlatformTypes(TypeRegistry::global()); }

  Engine& engine() { return *engine_; }
  void advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += engine_->config().frameTime) engine_->frame();
  }
};

}  // namespace hs::testing
