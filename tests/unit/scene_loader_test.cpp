/*
 * Feeds JSON scenes, prefabs, data files and build lists to the engine, then checks either the
 * objects that result or the text of the DataError. Tests write their files first, since a prefab
 * must be on disk before the scene that names it is loaded. Scene tests go through load, which
 * turns a DataError into a string, so an empty string means success. Error checks look for
 * fragments such as the JSON path, the object and the reason. The Linked component, registered by
 * the fixture, gives scenes references, lists, vectors and events to fill.
 */
#include <gtest/gtest.h>

#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

// Its two Refs are filled in different ways: target from a plain object id, and recorder from an
// id together with a component type.
struct Linked : Component {
  Ref<GameObject> target;
  Ref<Recorder> recorder;
  std::vector<int> times;
  Vec3 offset;
  Event onClick;
  // These strings are the keys that scene files use, so renaming one here breaks the JSON in the
  // tests below.
  static void reflect(TypeBuilder<Linked>& t) {
    t.field("target", &Linked::target)
        .field("recorder", &Linked::recorder)
        .field("times", &Linked::times)
        .field("offset", &Linked::offset)
        .field("onClick", &Linked::onClick);
  }
};

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

class SceneLoaderTest : public EngineTest {
 protected:
  // The registry is shared by the process while the fixture is built anew for each test, so
  // registering the same type under the same name again has to be accepted.
  SceneLoaderTest() { TypeRegistry::global().component<Linked>("Linked"); }

  // Loads `text` as a scene file; returns the error message, "" when it loaded.
  std::string load(const std::string& text) {
    auto file = writeFile("scene.json", text);
    // Only DataError becomes a string. Another exception type escapes and fails the test, which
    // keeps bad data from passing with the wrong kind of error.
    try {
      engine_->scenes().loadSceneFileNow(file);
      return "";
    } catch (const DataError& e) {
      return e.what();
    }
  }
};

TEST_F(SceneLoaderTest, ResolvesReferencesBindingsAndValuesInTwoPhases) {
  // Canvas refers to "later" before that object appears in the file. This works only if the
  // objects are created first and the references resolved afterwards.
  ASSERT_EQ(load(R"({"scene": "s", "objects": [
    {"name": "Canvas", "components": [{"type": "Linked", "target": "later",
        "recorder": {"ref": "later", "component": "Recorder"}, "times": [120, 90],
        "offset": [1, 2, 3],
        "onClick": [{"target": "later", "component": "Recorder", "op": "add", "arg": 5}]}]},
    {"id": "later", "name": "Later", "components": [{"type": "Recorder"}]}]})"),
            "");
  auto* linked = engine_->find("Canvas")->getComponent<Linked>();
  GameObject* later = engine_->find("Later");
  EXPECT_EQ(linked->target.get(), later);
  EXPECT_EQ(linked->recorder.get(), later->getComponent<Recorder>());
  EXPECT_EQ(linked->times, (std::vector<int>{120, 90}));
  EXPECT_EQ(linked->offset, (Vec3{1, 2, 3}));
  // Firing the event calls add with the stored argument 5 on the Recorder of the other object,
  // which shows that the binding reached the right component.
  linked->onClick.fire();
  EXPECT_EQ(later->getComponent<Recorder>()->value, 5);
}

TEST_F(SceneLoaderTest, BadDataFailsTheWholeLoadWithFilePointerAndObject) {
  struct Case {
    const char* scene;
    std::vector<std::string> expected;
  };
  // Paths are JSON Pointers: list positions are numbers, so the "x" in [1, "x"] is at times/1. In
  // a key, "~" is written ~0 and "/" is written ~1, which turns a/b~c into a~1b~0c. A duplicate id
  // is reported at its second use. The syntax error in the first case has only a line, as there is
  // no parsed tree to point into.
  const Case cases[] = {
      {R"({"objects": [ {"name": "A",} ]})", {"scene.json", "malformed JSON", "line 1"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       {"/objects/0/components/0/type", "unknown component type \"Nope\"", "(object A)"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "valu": 1}]}]})",
       {"/objects/0/components/0/valu", "unknown field \"valu\""}},
      {R"({"objects": [{"name": "P", "children": [{"name": "C", "components":
          [{"type": "Recorder", "value": "three"}]}]}]})",
       {"/objects/0/children/0/components/0/value", "expected int", "(object P/C)"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linked", "times": [1, "x"]}]}]})",
       {"/objects/0/components/0/times/1", "expected int"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linked", "target": "ghost"}]}]})",
       {"/objects/0/components/0/target", "unknown object \"ghost\""}},
      {R"({"objects": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})",
       {"/objects/1/id", "duplicate id \"x\""}},
      {R"({"objects": [{"name": "A", "colour": [1, 1, 1]}]})",
       {"/objects/0/colour", "unknown key"}},
      {R"({"objects": [{"name": "A", "a/b~c": 1}]})", {"/objects/0/a~1b~0c: unknown key"}},
      {R"({"objects": [{"id": "t", "name": "T", "components": [{"type": "Linked",
          "onClick": [{"target": "t", "component": "Linked", "op": "explode"}]}]}]})",
       {"/objects/0/components/0/onClick/0/op", "no operation \"explode\""}},
  };
  GameObject& survivor = engine_->createObject("survivor");
  for (const Case& c : cases) {
    std::string error = load(c.scene);
    for (const std::string& part : c.expected)
      EXPECT_NE(error.find(part), std::string::npos) << "missing \"" << part << "\" in: " << error;
    // Comparing addresses shows that the object itself is still there, and not a new one with the
    // same name.
    EXPECT_EQ(engine_->find("survivor"), &survivor) << "the current scene must stay";
    // A failed load must leave nothing behind, not even objects that came before the faulty entry.
    EXPECT_EQ(engine_->find("A"), nullptr);
  }
}

TEST_F(SceneLoaderTest, PrefabInstancesApplyOverridesAndKeepIdsApart) {
  // Both cars contain the id "wheel", so ids must be resolved within each instance; otherwise they
  // would clash or both targets would find the same wheel. The override replaces the list [1] with
  // [2] for CarA only, and CarB must still get the prefab's own value.
  writeFile("prefabs/car.json", R"({"name": "Car", "components": [
    {"type": "Linked", "target": "wheel", "times": [1]}],
    "children": [{"id": "wheel", "name": "Wheel"}]})");
  ASSERT_EQ(load(R"({"objects": [
    {"prefab": "prefabs/car.json", "id": "a", "name": "CarA", "overrides": {"Linked": {"times": [2]}}},
    {"prefab": "prefabs/car.json", "id": "b", "name": "CarB"}]})"),
            "");
  auto* a = engine_->find("CarA")->getComponent<Linked>();
  auto* b = engine_->find("CarB")->getComponent<Linked>();
  EXPECT_EQ(a->times, (std::vector<int>{2}));
  EXPECT_EQ(b->times, (std::vector<int>{1}));
  EXPECT_EQ(a->target.get(), engine_->find("CarA")->findChild("Wheel"));
  EXPECT_EQ(b->target.get(), engine_->find("CarB")->findChild("Wheel"));
}

// A prefab file is parsed once per process; one written again since is read afresh.
TEST_F(SceneLoaderTest, RewrittenPrefabFilesAreReadAgain) {
  const std::string scene = R"({"objects": [{"prefab": "prefabs/cached.json"}]})";
  writeFile("prefabs/cached.json", R"({"name": "Car"})");
  ASSERT_EQ(load(scene), "");
  // The second load repeats the first with the file unchanged, so a parse kept from the first must
  // still be usable.
  ASSERT_EQ(load(scene), "");
  EXPECT_NE(engine_->find("Car"), nullptr);
  writeFile("prefabs/cached.json", R"({"name": "Wagon"})");
  ASSERT_EQ(load(scene), "");
  EXPECT_NE(engine_->find("Wagon"), nullptr);
  // A file that has become malformed must give an error, not the last good content.
  writeFile("prefabs/cached.json", R"({"name": )");
  EXPECT_NE(load(scene).find("malformed JSON"), std::string::npos);
}

// Bad data that once crashed the loader or ran it out of stack or memory: each
// must now be one DataError naming the file and where it went wrong.
TEST_F(SceneLoaderTest, HostileDataIsRefusedWithAClearError) {
  // These prefabs are valid JSON but wrong in structure: one includes itself, two include each
  // other, one has an object where a list belongs, and one has a number as its type.
  writeFile("prefabs/self.json",
            R"({"name": "Self", "children": [{"prefab": "prefabs/self.json"}]})");
  writeFile("prefabs/a.json", R"({"name": "A", "children": [{"prefab": "prefabs/b.json"}]})");
  writeFile("prefabs/b.json", R"({"name": "B", "children": [{"prefab": "prefabs/a.json"}]})");
  writeFile("prefabs/odd.json", R"({"name": "Odd", "components": {"type": "Recorder"}})");
  writeFile("prefabs/numbered.json", R"({"name": "N", "components": [{"type": 5}]})");
  struct Case {
    std::string scene;
    std::vector<std::string> expected;
  };
  // Cycles are reported with the whole chain, from the first prefab to the one that repeats. 9e999
  // is beyond the range of a double, which ends near 1.8e308. In the two nesting cases the
  // brackets are balanced, so depth is their only fault.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "position": [9e999, 0, 0]}]})",
       {"scene.json", "number overflow parsing '9e999'"}},
      {R"({"objects": [{"prefab": "prefabs/self.json"}]})",
       {"/objects/0/children/0/prefab", "includes itself: prefabs/self.json -> prefabs/self.json"}},
      {R"({"objects": [{"prefab": "prefabs/a.json"}]})",
       {"includes itself: prefabs/a.json -> prefabs/b.json -> prefabs/a.json"}},
      {R"({"objects": [{"prefab": "prefabs/odd.json", "overrides": {"Recorder": {"value": 1}}}]})",
       {"/objects/0/prefab", "\"components\" is not an array"}},
      {R"({"objects": [{"prefab": "prefabs/numbered.json", "overrides": {"Recorder": {}}}]})",
       {"/objects/0/overrides/Recorder", "the prefab has no Recorder"}},
      {R"({"objects": [{"prefab": "prefabs/numbered.json", "overrides": [1]}]})",
       {"/objects/0/overrides", "expected an object"}},
      {R"({"objects": [{"prefab": "prefabs/numbered.json", "overrides": {"Recorder": 3}}]})",
       {"/objects/0/overrides/Recorder", "expected an object of field values"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linked", "times": )" +
           repeat("[", 50000) + repeat("]", 50000) + "}]}]}",
       {"scene.json", "nest deeper than 128 levels at line 1"}},
      {R"({"objects": [)" + repeat(R"({"name": "A", "children": [)", 10000) + repeat("]}", 10000) +
           "]}",
       {"scene.json", "nest deeper than 128 levels"}},
  };
  for (const Case& c : cases) {
    std::string error = load(c.scene);
    for (const std::string& part : c.expected)
      EXPECT_NE(error.find(part), std::string::npos) << "missing \"" << part << "\" in: " << error;
    EXPECT_EQ(engine_->find("A"), nullptr);
  }
}

// Prefabs can nest and multiply without any one file being deep: the tree is
// bounded in depth and in size.
TEST_F(SceneLoaderTest, PrefabChainsAreBoundedInDepthAndObjectCount) {
  // Files 0 to 119 each include the next, and 120 ends the chain, so the tree would be 121 levels
  // deep against a limit of 100. Each file is shallow, so the limit on JSON nesting does not
  // apply.
  for (int i = 0; i < 120; ++i)
    writeFile(
        "deep/" + std::to_string(i) + ".json",
        R"({"name": "D", "children": [{"prefab": "deep/)" + std::to_string(i + 1) + R"(.json"}]})");
  writeFile("deep/120.json", R"({"name": "Bottom"})");
  EXPECT_NE(load(R"({"objects": [{"prefab": "deep/0.json"}]})").find("nest deeper than 100 levels"),
            std::string::npos);
  // Each file includes the next one twice, so the count doubles per level: 20 steps give 2^20 =
  // 1048576 leaves. The tree is only 21 levels deep, so the object limit is what must stop it.
  // Using a prefab twice side by side is not a cycle.
  for (int i = 0; i < 20; ++i)
    writeFile("wide/" + std::to_string(i) + ".json",
              R"({"name": "W", "children": [{"prefab": "wide/)" + std::to_string(i + 1) +
                  R"(.json"}, {"prefab": "wide/)" + std::to_string(i + 1) + R"(.json"}]})");
  writeFile("wide/20.json", R"({"name": "Leaf"})");
  EXPECT_NE(load(R"({"objects": [{"prefab": "wide/0.json"}]})").find("more than 100000 objects"),
            std::string::npos);
}

TEST_F(SceneLoaderTest, OutOfRangeNumbersInDataFilesAreDataErrors) {
  // The number is out of range and the type is unknown. The expected message shows that parsing
  // fails before the type is looked up.
  writeFile("data/almanac.json", R"({"type": "Nope", "fields": {"x": -1e400}})");
  try {
    engine_->assets().load("data/almanac.json");
    FAIL() << "loaded";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("almanac.json: malformed JSON: number overflow"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(SceneLoaderTest, BuildListNeedsScenesWithPathsInsideTheAssets) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"scenes": []})", "build.json: /scenes: the build list names no scenes"},
      {R"({"scenes": [{"name": "s", "path": "/etc/passwd"}]})",
       "/scenes/0/path: asset path \"/etc/passwd\" must be relative"},
      {R"({"scenes": [{"name": "s", "path": "../s.json"}]})", "leaves the assets directory"},
      {R"({"scenes": [{"name": "s", "path": 1e999}]})", "number overflow"},
  };
  for (const auto& [list, expected] : cases) {
    writeFile("build.json", list);
    try {
      engine_->scenes().loadBuildList();
      // ADD_FAILURE lets the loop go on to the remaining lists, where FAIL would leave the test.
      ADD_FAILURE() << "accepted " << list;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(SceneLoaderTest, AssetPathsMayNotLeaveTheAssetsDirectory) {
  EXPECT_THROW(engine_->assets().load("../outside.json"), DataError);
  // On Unix systems this file normally exists, so there the refusal comes from the path and not
  // from a missing file.
  EXPECT_THROW(engine_->assets().load("/etc/passwd"), DataError);
}

}  // namespace
}  // namespace hs::test
