// Shared fixture of the engine unit tests: a headless engine on a fresh
// temporary store, and a component that records its hooks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::test {

std::filesystem::path freshTempDir(const std::string& name);

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  // Runs `frames` headless frames of 1/60 s.
  void run(int frames);
  // Writes a file under the temporary directory and returns its path.
  std::filesystem::path writeFile(const std::string& name, const std::string& text);

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

// Records every hook into a shared journal as "<name>.<hook>".
class Recorder : public Component {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  int value = 0;
  int calls = 0;

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void ping() {
    ++calls;
    note("ping");
  }
  void add(int amount) { value += amount; }

  static void reflect(TypeBuilder<Recorder>& t) {
    t.field("label", &Recorder::label)
        .field("value", &Recorder::value)
        .op("ping", &Recorder::ping)
        .op("add", &Recorder::add);
  }

 private:
  void note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
};

}  // namespace hs::test
