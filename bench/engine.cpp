// Engine core benchmarks, each against a baseline measured in the same run:
//  - frame dispatch of 10,000 empty update() calls vs a plain loop of virtual calls;
//  - loading a generated 2,000-object scene vs parsing the same JSON alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/scratch.h"
#include "platform/engine.h"

namespace {

constexpr int kComponents = 10000;
constexpr int kSceneObjects = 2000;

struct Empty : hs::Component {
  [[gnu::noinline]] void update() override { benchmark::ClobberMemory(); }
};

// The baseline: the same empty update behind a real virtual call. noinline
// keeps the compiler from devirtualising and inlining it away inside this
// file, which it cannot do for the engine's loop in another file either.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void update() = 0;
};
struct PlainDerived : PlainBase {
  [[gnu::noinline]] void update() override { benchmark::ClobberMemory(); }
};

struct Counter : hs::Component {
  int value = 0;
  std::string label;
  static void reflect(hs::TypeBuilder<Counter>& t) {
    t.field("value", &Counter::value).field("label", &Counter::label);
  }
};

void BM_FrameDispatch(benchmark::State& state) {
  hs::Engine engine(hs::EngineConfig{.assetsDir = hs::bench::scratchDirectory(),
                                     .dataDir = hs::bench::scratchDirectory() / "d1"});
  hs::GameObject& root = engine.createObject("root");
  for (int i = 0; i < kComponents; ++i)
    root.createChild("c").addComponent<Empty>();
  engine.frame();
  for (auto _ : state)
    engine.frame();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameDispatch);

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int i = 0; i < kComponents; ++i)
    objects.push_back(std::make_unique<PlainDerived>());
  for (auto _ : state)
    for (auto& object : objects)
      object->update();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop);

std::filesystem::path generatedScene() {
  auto file = hs::bench::scratchDirectory() / "generated.json";
  if (std::filesystem::exists(file)) return file;
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < kSceneObjects; ++i)
    objects.push_back({{"id", "o" + std::to_string(i)},
                       {"name", "Object " + std::to_string(i)},
                       {"position", {i, 0, i * 2}},
                       {"components", {{{"type", "Counter"}, {"value", i}, {"label", "x"}}}}});
  std::ofstream(file) << nlohmann::json{{"scene", "generated"}, {"objects", objects}}.dump();
  return file;
}

void BM_SceneLoad(benchmark::State& state) {
  hs::TypeRegistry::global().component<Counter>("Counter");
  auto file = generatedScene();
  hs::Engine engine(hs::EngineConfig{.assetsDir = hs::bench::scratchDirectory(),
                                     .dataDir = hs::bench::scratchDirectory() / "d2"});
  for (auto _ : state) {
    auto scene = engine.scenes().build(hs::SceneInfo{"generated", file.string(), -1});
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_SceneLoad);

void BM_SceneJsonParseOnly(benchmark::State& state) {
  auto file = generatedScene();
  for (auto _ : state) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str());
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(BM_SceneJsonParseOnly);

}  // namespace

int main(int argc, char** argv) {
  hs::bench::RatioReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [&] {
    reporter.printRatio("BM_FrameDispatch", "BM_PlainVirtualLoop", 2.0);
    reporter.printRatio("BM_SceneLoad", "BM_SceneJsonParseOnly", 2.0);
  });
}
