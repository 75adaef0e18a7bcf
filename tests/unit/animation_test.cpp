/*
 * Runs an Animator over a small two-state controller and checks which clip events reach a probe
 * component, in what order, and where a moved child ends up. SetUp registers the probe type, fills
 * the controller, then builds a door with a leaf child, the probe and the animator. Tests steer it
 * through the "open" parameter or play, step time with advance, and read the probe's recorded
 * calls and the leaf's position.
 */
#include "platform/engine/animation.h"

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

// Receives animation events by operation name.
struct AnimProbe : Component {
  std::vector<std::pair<std::string, double>> calls;
  void hit() { calls.emplace_back("hit", engine().time().time()); }
  // The clip stores the argument as the text "7", so a recorded "mark7" also shows that it was
  // converted to the int this operation takes.
  void mark(int value) {
    calls.emplace_back("mark" + std::to_string(value), engine().time().time());
  }
  static void reflect(TypeBuilder<AnimProbe>& t) {
    t.op("hit", &AnimProbe::hit).op("mark", &AnimProbe::mark);
  }
};

AnimationClipData clip(std::string name, float length, bool loop) {
  AnimationClipData data;
  data.name = std::move(name);
  data.length = length;
  data.loop = loop;
  return data;
}

class AnimationTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    TypeRegistry::global().component<AnimProbe>("AnimProbe");
    AnimationClipData idle = clip("idle", 1, true);
    AnimationClipData open = clip("open", 1, false);
    // The track finds its target by the child's name. Its x runs from 0 to 10 over the one-second
    // clip, so x is ten times the state time: 5 at half a second.
    open.tracks.push_back(AnimationTrack{
        "Leaf", TrackProperty::Position, {{0, {0, 0, 0}, true}, {1, {10, 0, 0}, true}}});
    // The last event sits exactly on the clip's end, where a clip that does not loop stops, so it
    // covers that boundary.
    open.events = {{0.25f, "hit", ""}, {0.5f, "mark", "7"}, {1.0f, "hit", ""}};
    controller_.defaultState = "idle";
    controller_.parameters = {"open"};
    controller_.states = {idle, open};
    // The last value is what the parameter must be for the transition: true leads from idle to
    // open, false leads back.
    controller_.transitions = {{"idle", "open", "open", true}, {"open", "idle", "open", false}};

    door_ = &engine().createObject("Door");
    leaf_ = &door_->createChild("Leaf");
    probe_ = &door_->addComponent<AnimProbe>();
    animator_ = &door_->addComponent<Animator>();
    animator_->controller = &controller_;
  }

  AnimatorController controller_;
  GameObject* door_ = nullptr;
  GameObject* leaf_ = nullptr;
  AnimProbe* probe_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimationTest, EventsFireOnceAtTheirTimesAndTracksInterpolate) {
  advance(0.1f);
  EXPECT_EQ(animator_->currentState(), "idle");
  animator_->setBool("open", true);
  // Long enough to take the transition and pass the event at 0.25 s, but short of the one at 0.5
  // s.
  advance(0.3f);
  EXPECT_EQ(animator_->currentState(), "open");
  ASSERT_EQ(probe_->calls.size(), 1u);
  EXPECT_EQ(probe_->calls[0].first, "hit");

  advance(0.3f);
  ASSERT_EQ(probe_->calls.size(), 2u);
  EXPECT_EQ(probe_->calls[1].first, "mark7");
  EXPECT_NEAR(leaf_->transform().localPosition().x, 10 * animator_->stateTime(), 1e-3f);

  advance(1.0f);  // the end event fires once, then the clip holds its last pose
  EXPECT_EQ(probe_->calls.size(), 3u);
  EXPECT_FLOAT_EQ(leaf_->transform().localPosition().x, 10);

  animator_->setBool("open", false);  // the transition back
  advance(0.1f);
  EXPECT_EQ(animator_->currentState(), "idle");
}

TEST_F(AnimationTest, TimeScaleZeroFreezesTheAnimator) {
  // The parameter goes first: were it still false, the transition back to idle would end the state
  // that play starts.
  animator_->setBool("open", true);
  animator_->play("open");
  // Stops short of the first event at 0.25 s, so the 0.1 s after the freeze is what brings the
  // single hit.
  advance(0.2f);
  float frozenAt = animator_->stateTime();
  engine().time().setTimeScale(0);
  advance(2.0f);
  EXPECT_FLOAT_EQ(animator_->stateTime(), frozenAt);
  EXPECT_TRUE(probe_->calls.empty());
  engine().time().setTimeScale(1);
  advance(0.1f);
  EXPECT_EQ(probe_->calls.size(), 1u);
}

TEST_F(AnimationTest, PlayDoesNotRestartTheStateAlreadyPlaying) {
  animator_->setBool("open", true);
  animator_->play("open");
  advance(0.3f);
  float before = animator_->stateTime();
  animator_->play("open");
  EXPECT_FLOAT_EQ(animator_->stateTime(), before);
  animator_->play("missing");  // unknown: logged, the state goes on
  EXPECT_EQ(animator_->currentState(), "open");
  EXPECT_EQ(engine().log().count("animator on \"Door\" has no state \"missing\""), 1u);
}

TEST_F(AnimationTest, DisabledAnimatorDoesNotAdvance) {
  animator_->play("open");
  // Disabled before a frame has run, so the leaf must keep its starting x.
  animator_->setEnabled(false);
  advance(1.0f);
  EXPECT_TRUE(probe_->calls.empty());
  EXPECT_FLOAT_EQ(leaf_->transform().localPosition().x, 0);
}

}  // namespace
}  // namespace hs
