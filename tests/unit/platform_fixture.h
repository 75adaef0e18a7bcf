// A headless engine on a fresh temporary data directory with the platform
// types registered, for tests of the platform services.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/engine/builtin.h"

namespace hs::testing {

// For field writes that hold no references.
struct NoRefs : RefResolver {
  GameObject* object(const std::string&) override { return nullptr; }
  Asset* asset(const std::string&) override { return nullptr; }
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hs_platform_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    registerPlatformTypes(TypeRegistry::global());
    EngineConfig config;
    config.dataDir = dir_ / "data";
    engine_ = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  Engine& engine() { return *engine_; }
  void advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += engine_->config().frameTime)
      engine_->frame();
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace hs::testing
