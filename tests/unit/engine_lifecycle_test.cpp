/*
 * Steps an engine frame by frame and compares the hooks its components ran with the expected
 * order. Recorder components append "label.hook" to one journal, reached through a static pointer
 * that the fixture sets. take() hands the journal over and empties it, so a comparison sees only
 * what happened since the previous take(). Changes made between frames can run hooks at once,
 * while start, update, timed calls, routines and pending destruction need run(), which advances
 * 1/60 s a frame; the frame counts below are seconds times 60.
 */
#include <gtest/gtest.h>

#include "tests/unit/engine_test_support.h"

namespace hs::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() { Recorder::journal = &journal_; }

  // The label is set after addComponent() returns, so a hook that already runs inside it is
  // journaled under the default "r". Tests on active objects drop those entries with take() before
  // they compare.
  Recorder& addRecorder(GameObject& object, std::string label) {
    auto& r = object.addComponent<Recorder>();
    r.label = std::move(label);
    return r;
  }

  Journal take() { return std::exchange(journal_, {}); }

  Journal journal_;
};

TEST_F(LifecycleTest, SceneLoadWakesAllBeforeAnyStartAndStartsBeforeUpdate) {
  writeFile("scene.json", R"({"scene": "s", "objects": [
    {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
     "children": [{"name": "A1", "components": [{"type": "Recorder", "label": "a1"}]}]},
    {"name": "B", "components": [{"type": "Recorder", "label": "b", "enabled": false}]}]})");
  engine_->scenes().loadSceneFileNow(dir_ / "scene.json");
  // Waking goes object by object, parent before child, with awake directly followed by onEnable.
  // The disabled b is still woken but gets no onEnable, and later neither start nor update.
  EXPECT_EQ(take(), (Journal{"a.awake", "a.onEnable", "a1.awake", "a1.onEnable", "b.awake"}));
  run(1);
  // Both starts come before the first update, so an update can rely on what another object's start
  // has set up.
  EXPECT_EQ(take(), (Journal{"a.start", "a1.start", "a.update", "a1.update"}));
  run(1);
  EXPECT_EQ(take(), (Journal{"a.update", "a1.update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsWokenOnFirstActivationOnly) {
  GameObject& holder = engine_->createObject("holder");
  holder.setActive(false);
  addRecorder(holder, "h");
  run(1);
  EXPECT_TRUE(take().empty());
  holder.setActive(true);
  EXPECT_EQ(take(), (Journal{"h.awake", "h.onEnable"}));
  holder.setActive(false);
  holder.setActive(true);
  // Going off and on again repeats the enable pair but not awake.
  EXPECT_EQ(take(), (Journal{"h.onDisable", "h.onEnable"}));
  run(1);
  // start is still owed from the first activation; it comes once, in the first frame that finds
  // the object active.
  EXPECT_EQ(take(), (Journal{"h.start", "h.update"}));
}

TEST_F(LifecycleTest, EnableAndDisablePairUpThroughParentsAndFlags) {
  GameObject& parent = engine_->createObject("parent");
  GameObject& child = parent.createChild("child");
  Recorder& r = addRecorder(child, "c");
  take();
  // The hooks follow the combined state, enabled and active in the hierarchy. Of the five calls
  // here only the first and the last change it, which gives one onDisable and one onEnable.
  r.setEnabled(false);
  r.setEnabled(false);
  parent.setActive(false);  // already disabled: no second onDisable
  r.setEnabled(true);       // object inactive: nothing yet
  parent.setActive(true);
  EXPECT_EQ(take(), (Journal{"c.onDisable", "c.onEnable"}));
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfFrameAndEmptiesReferences) {
  GameObject& doomed = engine_->createObject("doomed");
  GameObject& child = doomed.createChild("child");
  addRecorder(doomed, "d");
  addRecorder(child, "c");
  Ref<GameObject> ref(doomed);
  Ref<Recorder> childRecorder(child.getComponent<Recorder>());
  run(1);
  take();
  engine_->destroy(doomed);
  // destroy() only marks the object: it stays reachable until the frame ends, and both objects
  // still get that frame's update.
  EXPECT_TRUE(ref);
  run(1);
  // Teardown runs from the child up to the parent, and each component is disabled just before it
  // is destroyed.
  EXPECT_EQ(take(), (Journal{"d.update", "c.update", "c.onDisable", "c.onDestroy", "d.onDisable",
                             "d.onDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(engine_->find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject& doomed = engine_->createObject("doomed");
  Ref<GameObject> ref(doomed);
  engine_->destroy(doomed, 0.5f);
  // 0.5 s is 30 frames: after 29 (0.483 s) the object must still live, after 31 (0.517 s) it must
  // be gone.
  run(29);
  EXPECT_TRUE(ref);
  run(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesCallsRoutinesAndFixedStepsButNotFrames) {
  struct Stepper : Component {
    int fixedSteps = 0, updates = 0, resumed = 0;
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { ++updates; }
    Routine count() {
      for (;;) {
        co_await waitSeconds(0.5);
        ++resumed;
      }
    }
  };
  GameObject& object = engine_->createObject("o");
  auto& stepper = object.addComponent<Stepper>();
  Recorder& r = addRecorder(object, "r");
  r.invoke("ping", 0.1f);
  stepper.startRoutine(stepper.count());
  // The call and the routine are already waiting when time stops, so their remaining delays have
  // to freeze rather than run out.
  engine_->time().setTimeScale(0);
  run(120);
  EXPECT_EQ(stepper.fixedSteps, 0);
  EXPECT_EQ(stepper.resumed, 0);
  EXPECT_EQ(r.calls, 0);
  EXPECT_EQ(stepper.updates, 120);
  EXPECT_EQ(engine_->time().frameCount(), 120u);
  engine_->time().setTimeScale(1);
  run(60);
  // One second of scaled time: the call due at 0.1 s fires once, the routine wakes at 0.5 s and
  // 1.0 s, and 50 fixed steps mean 0.02 s each. Any catching up on the 120 frozen frames would
  // raise these counts.
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(stepper.resumed, 2);
  EXPECT_EQ(stepper.fixedSteps, 50);
}

TEST_F(LifecycleTest, InvokesRunOnTimeRepeatAndDieWithTheirObject) {
  GameObject& object = engine_->createObject("o");
  Recorder& r = addRecorder(object, "r");
  // First call after 1.0 s (frame 60), then one every 0.5 s (frame 90).
  r.invokeRepeating("ping", 1.0f, 0.5f);
  run(59);
  EXPECT_EQ(r.calls, 0);
  run(1);
  EXPECT_EQ(r.calls, 1);
  run(30);
  EXPECT_EQ(r.calls, 2);
  EXPECT_TRUE(r.isInvoking("ping"));
  // Deactivation drops the pending call for good; 120 more frames after reactivation leave the
  // count at 2.
  object.setActive(false);
  EXPECT_FALSE(r.isInvoking("ping"));
  object.setActive(true);
  run(120);
  EXPECT_EQ(r.calls, 2);
}

TEST_F(LifecycleTest, RoutinesWaitForFramesConditionsAndEndWithDeactivation) {
  struct Waiter : Component {
    bool flag = false;
    int stage = 0;
    Routine run() {
      stage = 1;
      co_await nextFrame();
      stage = 2;
      co_await waitUntil([this] { return flag; });
      stage = 3;
      co_await waitSeconds(1);
      stage = 4;
    }
  };
  GameObject& object = engine_->createObject("o");
  auto& waiter = object.addComponent<Waiter>();
  RoutineHandle handle = waiter.startRoutine(waiter.run());
  // startRoutine() runs the body up to its first co_await before it returns.
  EXPECT_EQ(waiter.stage, 1);
  run(1);  // started between frames: counts as started in this frame
  EXPECT_EQ(waiter.stage, 1);
  run(1);
  EXPECT_EQ(waiter.stage, 2);
  // The condition is false in each of these frames, so the routine stays parked; once the flag is
  // set, a single frame moves it on.
  run(5);
  EXPECT_EQ(waiter.stage, 2);
  EXPECT_EQ(handle.state(), RoutineState::Waiting);
  waiter.flag = true;
  run(1);
  EXPECT_EQ(waiter.stage, 3);
  object.setActive(false);
  object.setActive(true);
  // Twice the remaining 1 s wait, so stage 4 would show if reactivation had revived the routine.
  run(120);
  EXPECT_EQ(waiter.stage, 3);
  EXPECT_EQ(handle.state(), RoutineState::Cancelled);
}

TEST_F(LifecycleTest, SceneSwitchEndsEverythingNotKeptAcrossLoads) {
  // The position in this list is the build index: "one" is 0 and "two" is 1, so loadScene(1) below
  // picks "two".
  writeFile("build.json", R"({"scenes": [{"name": "one", "path": "one.json"},
                                         {"name": "two", "path": "two.json"}]})");
  writeFile("one.json", R"({"objects": [
    {"name": "kept", "components": [{"type": "Recorder", "label": "k"}]},
    {"name": "local", "components": [{"type": "Recorder", "label": "l"}]}]})");
  writeFile("two.json", R"({"objects": [{"name": "fresh"}]})");
  engine_->scenes().loadBuildList();
  engine_->scenes().loadScene("one");
  run(1);
  engine_->scenes().keepAcrossLoads(*engine_->find("kept"));
  Ref<GameObject> local(engine_->find("local"));
  take();
  engine_->scenes().loadScene(1);
  // The switch is only requested here; the old scene stays active until the next frame carries it
  // out.
  EXPECT_EQ(engine_->scenes().activeScene().name(), "one");
  run(1);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "two");
  EXPECT_EQ(engine_->scenes().activeScene().buildIndex(), 1);
  EXPECT_FALSE(local);
  ASSERT_NE(engine_->find("kept"), nullptr);
  ASSERT_NE(engine_->find("fresh"), nullptr);
  Journal journal = take();
  // Searched rather than compared whole, because the frame of the switch journals other hooks as
  // well.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "l.onDestroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "k.onDestroy"), journal.end());
}

TEST_F(LifecycleTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  writeFile("build.json", R"({"scenes": [{"name": "next", "path": "next.json"}]})");
  std::string objects;
  // Enough objects that the load is still below 0.9 after the first frame.
  for (int i = 0; i < 600; ++i)
    objects += std::string(i ? "," : "") + R"({"name": "o"})";
  writeFile("next.json", R"({"objects": [)" + objects + "]}");
  engine_->scenes().loadBuildList();
  auto op = engine_->scenes().loadSceneAsync("next");
  // Has to be set before the first frame, or the scene could become active as soon as it is ready.
  op->allowSceneActivation = false;
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    run(1);
    seen.push_back(op->progress());
  }
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_LT(seen.front(), 0.9f);
  // An exact comparison: the held load reports 0.9f itself, not a value near it.
  EXPECT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine_->scenes().activeScene().name(), "");
  op->allowSceneActivation = true;
  run(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "next");
}

TEST_F(LifecycleTest, FindingReturnsFirstActiveInSceneOrder) {
  GameObject& a = engine_->createObject("same");
  GameObject& b = engine_->createObject("same");
  a.setTag("Player");
  b.setTag("Player");
  addRecorder(b, "b");
  EXPECT_EQ(engine_->find("same"), &a);
  // With a inactive, the searches by name and by tag skip it and fall through to b.
  a.setActive(false);
  EXPECT_EQ(engine_->find("same"), &b);
  EXPECT_EQ(engine_->findWithTag("Player"), &b);
  EXPECT_EQ(engine_->findObjectOfType<Recorder>(), b.getComponent<Recorder>());
  EXPECT_EQ(engine_->find("missing"), nullptr);
  EXPECT_EQ(engine_->findByPath("same"), &a);  // by path: inactive objects too
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndNamesTheClone) {
  GameObject& original = engine_->createObject("Marker");
  original.createChild("Icon");
  Recorder& r = addRecorder(original, "orig");
  // 7 and "orig" differ from Recorder's defaults of 0 and "r", so a clone with a newly made
  // component would fail.
  r.value = 7;
  GameObject& copy = engine_->instantiate(original);
  EXPECT_EQ(copy.name(), "Marker(Clone)");
  ASSERT_NE(copy.findChild("Icon"), nullptr);
  ASSERT_NE(copy.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(copy.getComponent<Recorder>()->value, 7);
  EXPECT_EQ(copy.getComponent<Recorder>()->label, "orig");
}

}  // namespace
}  // namespace hs::test
