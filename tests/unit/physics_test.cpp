/*
 * Builds box scenes, steps the engine and checks the contacts, motion and joints that result; ray
 * and slide queries are checked directly, without a step. The fixture helpers create a box, give
 * it a body where it should be simulated, and attach a probe that logs its callbacks for tests to
 * count or compare. Contacts are delivered while the engine advances, so a test that moves or
 * switches something must advance again before it looks at the log. The last test runs one scene
 * in two engines and compares the end positions.
 */
#include "platform/engine/physics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

// Records every physics callback its object receives, as "enter:Other".
struct ContactProbe : Component {
  // Kept in arrival order, so tests can compare whole sequences as well as counts.
  std::vector<std::string> calls;
  // Trigger callbacks add nothing here, so an index matches the collision entries in calls, not
  // calls as a whole.
  std::vector<float> impulses;  // of each collision, in order
  // When set, deactivates the other object on its first stay.
  bool deactivateOtherOnStay = false;

  void onTriggerEnter(Collider& other) override { record("enter", other.gameObject()); }
  void onTriggerStay(Collider& other) override {
    // Logged before the deactivation below, so the stay that causes it is still counted.
    record("stay", other.gameObject());
    if (deactivateOtherOnStay) other.gameObject().setActive(false);
  }
  void onTriggerExit(Collider& other) override { record("exit", other.gameObject()); }
  void onCollisionEnter(Collision& collision) override {
    record("collision", *collision.gameObject);
    impulses.push_back(collision.impulse);
  }
  void record(const char* kind, const GameObject& other) {
    calls.push_back(std::string(kind) + ":" + other.name());
  }
  int count(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
  }
};

class PhysicsTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The probe is local to these tests, so the base class's registration of platform types does
    // not cover it. This runs before each test on the same global registry.
    TypeRegistry::global().component<ContactProbe>("ContactProbe");
  }

  // Makes a static box, since it gets no body here. The size is the full extent around the centre:
  // a ground 1 high at y = -0.5 has its top at y = 0, which the resting heights below rely on.
  GameObject& box(const char* name, Vec3 position, Vec3 size, bool trigger = false) {
    GameObject& object = engine().createObject(name);
    object.transform().setPosition(position);
    auto& collider = object.addComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    return object;
  }

  // Makes the object simulated, with gravity on unless the test turns it off through the returned
  // reference.
  Rigidbody& body(GameObject& object, float mass = 1) {
    auto& rb = object.addComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
  }

  ContactProbe& probe(GameObject& object) { return object.addComponent<ContactProbe>(); }

  // Calls reduced to their first occurrences in order, with repeats collapsed.
  static std::vector<std::string> phases(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    // Compares neighbours only: enter, stay, stay, exit becomes enter, stay, exit, but a stay that
    // comes back after an exit is kept, so a broken sequence still shows.
    for (const auto& call : calls)
      if (out.empty() || out.back() != call) out.push_back(call);
    return out;
  }
};

TEST_F(PhysicsTest, BoxDrivenThroughTriggerGetsEnterStaysExitOnBothSides) {
  GameObject& volume = box("Volume", {0, 0, 5}, {4, 4, 2}, true);
  GameObject& mover = box("Mover", {0, 0, 0}, {1, 1, 1});
  Rigidbody& rb = body(mover);
  rb.useGravity = false;
  // The volume spans z = 4 to 6 and the mover is 1 deep, so they overlap while its centre goes
  // from 3.5 to 6.5.
  rb.velocity = {0, 0, 5};
  ContactProbe& inside = probe(volume);
  ContactProbe& visitor = probe(mover);

  advance(3);

  using Calls = std::vector<std::string>;
  EXPECT_EQ(phases(inside.calls), (Calls{"enter:Mover", "stay:Mover", "exit:Mover"}));
  EXPECT_EQ(phases(visitor.calls), (Calls{"enter:Volume", "stay:Volume", "exit:Volume"}));
  EXPECT_EQ(inside.count("enter:Mover"), 1);
  // Three metres of overlap at 5 m/s is about 30 fixed steps.
  EXPECT_GT(inside.count("stay:Mover"), 20);
  // A trigger must not hold the mover back: 3 s at 5 m/s would bring it to about z = 15.
  EXPECT_GT(mover.transform().position().z, 10);
}

TEST_F(PhysicsTest, KinematicTriggerMovedByCodeSeesStaticCollider) {
  GameObject& wall = box("Wall", {10, 0, 0}, {1, 4, 4});
  GameObject& sensor = box("Sensor", {0, 0, 0}, {1, 1, 1}, true);
  // The wall has no body, so this kinematic one is what the pair has to get its callbacks from.
  body(sensor).isKinematic = true;
  ContactProbe& seen = probe(sensor);
  ContactProbe& wallSeen = probe(wall);

  advance(0.1f);
  EXPECT_TRUE(seen.calls.empty());
  // Puts the sensor right inside the wall, with no path swept in between. The overlap is found by
  // the steps that follow.
  sensor.transform().setPosition({10, 0, 0});
  advance(0.1f);
  EXPECT_EQ(seen.count("enter:Wall"), 1);
  EXPECT_EQ(wallSeen.count("enter:Sensor"), 1);
  sensor.transform().setPosition({20, 0, 0});
  advance(0.1f);
  EXPECT_EQ(seen.count("exit:Wall"), 1);
  // A kinematic body is moved, not simulated.
  EXPECT_EQ(sensor.transform().position(), (Vec3{20, 0, 0}));
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeActsAsKinematic) {
  GameObject& gate = box("Gate", {0, 0, 0}, {2, 2, 2}, true);
  GameObject& car = box("Car", {0, 0, 20}, {1, 1, 1});
  body(car).useGravity = false;
  ContactProbe& seen = probe(car);
  advance(0.1f);
  // The gate has no body, yet the new place must reach the physics. The car floats still at z =
  // 20, so only the gate's move can cause the contact.
  gate.transform().setPosition({0, 0, 20});
  advance(0.1f);
  EXPECT_EQ(seen.count("enter:Gate"), 1);
}

TEST_F(PhysicsTest, ScriptedOverlapEntersStaysUntilExited) {
  GameObject& volume = box("Stop", {0, 0, 0}, {2, 2, 2}, true);
  // The walker stands 50 m off and neither object has a body, so the calls below can come only
  // from the scripted overlap.
  GameObject& walker = box("Walker", {50, 0, 0}, {1, 1, 1});
  ContactProbe& stop = probe(volume);
  ContactProbe& person = probe(walker);
  Physics& physics = engine().physics();

  physics.scriptTriggerEnter(*walker.getComponent<Collider>(), *volume.getComponent<Collider>());
  advance(0.2f);  // ten fixed steps
  EXPECT_EQ(stop.count("enter:Walker"), 1);
  // The first of the ten steps delivers the enter and the other nine a stay each.
  EXPECT_EQ(stop.count("stay:Walker"), 9);
  EXPECT_EQ(person.count("enter:Stop"), 1);

  physics.scriptTriggerExit(*walker.getComponent<Collider>(), *volume.getComponent<Collider>());
  advance(0.2f);
  EXPECT_EQ(stop.count("exit:Walker"), 1);
  // Still 9: neither the exit step nor the ones after it add a stay.
  EXPECT_EQ(stop.count("stay:Walker"), 9);
  EXPECT_EQ(person.count("exit:Stop"), 1);
}

TEST_F(PhysicsTest, ScriptingANonTriggerVolumeIsRefusedWithAWarning) {
  GameObject& wall = box("Wall", {0, 0, 0}, {2, 2, 2});
  GameObject& walker = box("Walker", {50, 0, 0}, {1, 1, 1});
  ContactProbe& seen = probe(wall);
  // The second argument has to be a trigger. The call is dropped with a warning, and no callback
  // follows.
  engine().physics().scriptTriggerEnter(*walker.getComponent<Collider>(),
                                        *wall.getComponent<Collider>());
  advance(0.1f);
  EXPECT_TRUE(seen.calls.empty());
  EXPECT_EQ(engine().log().count("scriptTriggerEnter: Wall is not a trigger"), 1u);
}

TEST_F(PhysicsTest, DeactivatedObjectInsideAVolumeStopsStaying) {
  GameObject& volume = box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  GameObject& mover = box("Mover", {0, 0, 0}, {1, 1, 1});
  body(mover).useGravity = false;
  ContactProbe& inside = probe(volume);
  ContactProbe& visitor = probe(mover);
  advance(0.2f);
  ASSERT_GT(inside.count("stay:Mover"), 0);

  mover.setActive(false);
  // Taken after the switch-off, so any later call to the inactive object shows up as a difference.
  std::size_t visitorCalls = visitor.calls.size();
  int stays = inside.count("stay:Mover");
  advance(0.2f);
  EXPECT_EQ(inside.count("stay:Mover"), stays);
  // The volume is still active and must learn that its visitor has gone, while the visitor itself
  // hears nothing.
  EXPECT_EQ(inside.count("exit:Mover"), 1);
  EXPECT_EQ(visitor.calls.size(), visitorCalls);
}

TEST_F(PhysicsTest, ObjectDeactivatedDuringACallbackGetsNoFurtherCalls) {
  GameObject& volume = box("Volume", {0, 0, 0}, {4, 4, 4}, true);
  GameObject& mover = box("Mover", {0, 0, 0}, {1, 1, 1});
  body(mover).useGravity = false;
  ContactProbe& inside = probe(volume);
  ContactProbe& visitor = probe(mover);
  // Both sides are armed, so the test does not depend on which one is called first.
  inside.deactivateOtherOnStay = visitor.deactivateOtherOnStay = true;
  advance(0.2f);
  // Whichever side hears the first stay deactivates the other, which then hears nothing.
  EXPECT_EQ(inside.count("stay:Mover") + visitor.count("stay:Volume"), 1);
  EXPECT_FALSE(volume.activeSelf() && mover.activeSelf());
}

TEST_F(PhysicsTest, FallingBoxReportsOneCollisionEnterToBothObjects) {
  GameObject& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
  body(crate);
  ContactProbe& floor = probe(ground);
  ContactProbe& fallen = probe(crate);
  advance(2);
  // The crate lands after about 0.55 s and rests for the remaining time. Comparing the whole list
  // shows that resting contact does not report a second enter.
  EXPECT_EQ(floor.calls, std::vector<std::string>{"collision:Crate"});
  EXPECT_EQ(fallen.calls, std::vector<std::string>{"collision:Ground"});
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, CollisionImpulseIsTheHitsMomentumOnBothSides) {
  GameObject& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ContactProbe& floor = probe(ground);
  // Two crates of 2 kg, dropped from 0.5 m and 5 m: they land at about 3.1 and 9.9 m/s.
  const struct { float x, drop, speed; } drops[] = {{-4, 0.5f, 3.13f}, {4, 5, 9.9f}};
  std::vector<ContactProbe*> crates;
  for (const auto& d : drops) {
    // Adds the half height of 0.5 to the drop, so that the crate's bottom face, not its centre,
    // starts that far above the ground.
    GameObject& crate = box("Crate", {d.x, 0.5f + d.drop, 0}, {1, 1, 1});
    body(crate, 2);
    crates.push_back(&probe(crate));
  }
  // The 5 m fall takes about 1 s, so both crates are down by then.
  advance(1.5f);
  ASSERT_EQ(floor.impulses.size(), 2u);
  for (std::size_t i = 0; i < crates.size(); ++i) {
    ASSERT_EQ(crates[i]->impulses.size(), 1u);
    // The 2 is the mass given to body() above: 2 * 3.13 = 6.26 and 2 * 9.9 = 19.8. The wide
    // tolerance allows for landing between fixed steps.
    float landed = crates[i]->impulses[0], momentum = 2 * drops[i].speed;
    EXPECT_NEAR(landed, momentum, 0.25f * momentum) << drops[i].drop << " m";
    // The ground's hits are searched by value, as crates land in order of drop height. Exact
    // matching works because both sides must be given the same number.
    EXPECT_EQ(std::ranges::count(floor.impulses, landed), 1);  // the ground felt the same hit
  }
}

TEST_F(PhysicsTest, RaisedCollisionArrivesInTheNextFixedStep) {
  GameObject& cargo = engine().createObject("Cargo");
  GameObject& ground = box("Ground", {0, -50, 0}, {2, 1, 2});
  ContactProbe& seen = probe(cargo);
  ContactProbe& env = probe(ground);
  // Cargo has no collider and the ground is 50 m below, so the simulation itself could never
  // report this pair.
  engine().physics().raiseCollision(cargo, ground);
  EXPECT_TRUE(seen.calls.empty());
  // One fixed step. The call above only queues the collision, as the empty log before this shows.
  advance(0.02f);
  EXPECT_EQ(seen.calls, std::vector<std::string>{"collision:Ground"});
  EXPECT_EQ(env.calls, std::vector<std::string>{"collision:Cargo"});
  EXPECT_EQ(seen.impulses, std::vector<float>{0});  // nothing pushed: no impulse
  advance(0.1f);
  // A raised collision is delivered once and not repeated in later steps.
  EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(PhysicsTest, KinematicAndMassChangesAtRunTime) {
  box("Ground", {0, -0.5f, 0}, {50, 1, 50});
  GameObject& crate = box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = body(crate);
  advance(0.5f);
  float falling = crate.transform().position().y;
  EXPECT_LT(falling, 9.5f);

  rb.isKinematic = true;
  advance(0.5f);
  // Exact equality: the falling speed built up so far must not move a kinematic body.
  EXPECT_EQ(crate.transform().position().y, falling);

  rb.isKinematic = false;
  rb.mass = 50000;
  // From about y = 8.8 the fall to rest at 0.5 takes some 1.3 s even from a standstill, so 2 s is
  // enough. The much larger mass must not push the crate into the ground.
  advance(2);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, FreezeFlagsHoldAxes) {
  GameObject& crate = box("Crate", {0, 10, 0}, {1, 1, 1});
  Rigidbody& rb = body(crate);
  // Gravity stays on, so the frozen axis has to hold against it while x moves freely.
  rb.freezePositionY = true;
  rb.velocity = {1, 0, 0};
  advance(1);
  EXPECT_NEAR(crate.transform().position().y, 10, 1e-4f);
  EXPECT_NEAR(crate.transform().position().x, 1, 0.05f);
}

TEST_F(PhysicsTest, RaycastHitsSolidsAndSkipsTriggersUnlessAsked) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  box("Mist", {0, 3, 0}, {4, 1, 4}, true);
  // The mist fills y = 2.5 to 3.5, right across this ray, and is skipped by default. The distance
  // of 10 is to the ground's top at y = 0.
  auto hit = engine().physics().raycast({0, 10, 0}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
  EXPECT_NEAR(hit->distance, 10, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-4f);

  auto mist = engine().physics().raycast({0, 10, 0}, {0, -1, 0}, 100, true);
  ASSERT_TRUE(mist);
  EXPECT_EQ(mist->collider->gameObject().name(), "Mist");
  EXPECT_FALSE(engine().physics().raycast({0, 10, 0}, {0, 1, 0}, 100));
  // A length of 5 ends at y = 5, above everything in the scene.
  EXPECT_FALSE(engine().physics().raycast({0, 10, 0}, {0, -1, 0}, 5));
}

TEST_F(PhysicsTest, RaycastPassesThroughTheCollidersItIsToldToIgnore) {
  // A shooter (a kinematic body with a child collider) standing against a wall, a target beyond.
  GameObject& shooter = box("Shooter", {0, 1, 0}, {0.7f, 1.8f, 0.5f});
  body(shooter).isKinematic = true;
  GameObject& pack = box("Pack", {0, 1.6f, -0.3f}, {0.4f, 0.5f, 0.2f});
  // The test needs the pack to keep its world place when parented. If its position were taken as
  // local, it would sit at y = 2.6 and the ray at 1.6 would pass below it.
  pack.setParent(&shooter);
  box("Wall", {0, 1, 0.6f}, {4, 3, 0.2f});
  box("Target", {0, 1, 5}, {1, 2, 1});
  const Vec3 eye{0, 1.6f, -0.1f}, ahead{0, 0, 1};

  // The ray starts a metre behind the eye, at z = -1.1, so the pack's back face at z = -0.4 is the
  // first thing in its way.
  auto own = engine().physics().raycast(eye - ahead, ahead, 20);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->collider->gameObject().name(), "Pack");
  // Naming the shooter also skips the pack, its child, and leaves the wall's face at z = 0.5 as
  // the nearest hit.
  auto blocked = engine().physics().raycast(eye - ahead, ahead, 20, false, &shooter);
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked->collider->gameObject().name(), "Wall");
  // Starts at z = 2, beyond the wall, so the next solid is the target.
  auto clear = engine().physics().raycast({0, 1.6f, 2}, ahead, 20, false, &shooter);
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->collider->gameObject().name(), "Target");
}

TEST_F(PhysicsTest, SlideStopsAtStaticSolidsAndSlidesAlongThem) {
  box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  box("Wall", {0, 1.5f, 5}, {20, 3, 1});
  box("Mist", {0, 1, 2}, {20, 2, 1}, true);
  body(box("Walker", {0, 1, 3}, {20, 2, 0.5f})).isKinematic = true;
  // Straight at the wall: through the trigger and the body, to the wall's face.
  Vec3 ahead = engine().physics().slide({0, 1, 0}, 0.35f, {0, 0, 10});
  // The result is the movement allowed, not the end point. The wall's face is at z = 4.5 and the
  // radius of 0.35 is kept clear of it, giving 4.15.
  EXPECT_NEAR(ahead.z, 4.5f - 0.35f, 0.02f);
  EXPECT_NEAR(ahead.x, 0, 1e-4f);
  // At a slant from against the face: along it, the part into it taken off.
  Vec3 along = engine().physics().slide({0, 1, 4.14f}, 0.35f, {3, 0, 3});
  EXPECT_NEAR(along.x, 3, 0.02f);
  EXPECT_NEAR(along.z, 0, 0.02f);
  // Away from the face, nothing holds it; the ground under it is no obstacle.
  EXPECT_NEAR(engine().physics().slide({0, 1, 4.14f}, 0.35f, {0, 0, -2}).z, -2, 1e-4f);
}

TEST_F(PhysicsTest, ChildColliderIsPartOfTheBodyAndNamedInContacts) {
  GameObject& truck = box("Truck", {0, 0, 0}, {2, 1, 4});
  Rigidbody& rb = body(truck);
  rb.useGravity = false;
  GameObject& coupling = truck.createChild("Coupling");
  coupling.transform().setLocalPosition({0, 0, -3});
  coupling.addComponent<SphereCollider>().radius = 0.3f;
  GameObject& hitch = box("Hitch", {0, 0, -6}, {1, 1, 1}, true);
  ContactProbe& seen = probe(hitch);
  ContactProbe& truckSeen = probe(truck);

  rb.velocity = {0, 0, -2};
  // Moves the truck 3 m. The coupling's centre ends at z = -6, inside the hitch, but the truck's
  // own box reaches only z = -5, short of the hitch's face at -5.5. So the coupling alone can
  // enter.
  advance(1.5f);
  EXPECT_EQ(seen.count("enter:Coupling"), 1);
  EXPECT_EQ(seen.count("enter:Truck"), 0);
  // The body's own object hears about its parts' contacts too.
  EXPECT_EQ(truckSeen.count("enter:Hitch"), 1);
  // A collider without a body of its own belongs to the body on its parent.
  EXPECT_EQ(coupling.getComponent<Collider>()->attachedRigidbody(), &rb);
}

TEST_F(PhysicsTest, JointKeepsATowedBodyAttached) {
  box("Ground", {0, -0.5f, 0}, {200, 1, 200});
  GameObject& truck = box("Truck", {0, 0.5f, 0}, {2, 1, 4});
  Rigidbody& pulling = body(truck, 2000);
  GameObject& trailer = box("Trailer", {0, 0.5f, -5}, {2, 1, 4});
  body(trailer, 1000);
  auto& joint = trailer.addComponent<ConfigurableJoint>();
  // In the trailer's own space: -5 + 2.5 puts the joint at z = -2.5, halfway between the two
  // centres.
  joint.anchor = {0, 0, 2.5f};
  advance(0.2f);

  joint.connectedBody = &pulling;  // hitch at run time
  for (int i = 0; i < 100; ++i) {
    // Set again before every step so that the trailer's drag cannot slow the truck. The y speed is
    // kept, leaving gravity and ground contact to the simulation.
    pulling.velocity = {0, pulling.velocity.y, 6};
    advance(0.02f);
  }
  float gap = distance(truck.transform().position(), trailer.transform().position());
  EXPECT_GT(truck.transform().position().z, 5);
  // The centres started 5 m apart, so the joint must neither stretch nor fold.
  EXPECT_NEAR(gap, 5, 0.1f);
  EXPECT_GT(trailer.transform().position().z, 0);
  EXPECT_FALSE(joint.broken);
}

TEST_F(PhysicsTest, JointBreaksAboveItsBreakForce) {
  GameObject& anchor = box("Post", {0, 5, 0}, {1, 1, 1});
  Rigidbody& post = body(anchor);
  post.isKinematic = true;
  GameObject& weight = box("Weight", {0, 3, 0}, {1, 1, 1});
  body(weight, 100);
  auto& joint = weight.addComponent<ConfigurableJoint>();
  joint.connectedBody = &post;
  joint.breakForce = 100;  // well below the weight's 981 N
  advance(0.5f);
  EXPECT_TRUE(joint.broken);
  // A joint that held would keep the weight at y = 3. Free fall for 0.5 s takes it down about 1.2
  // m.
  EXPECT_LT(weight.transform().position().y, 2.5f);
}

// Runs a small pile-up and returns where every body ended.
std::vector<Vec3> pileUp(Engine& engine) {
  // The crates share one name, so pointers are kept to read the ends back in creation order.
  std::vector<GameObject*> crates;
  GameObject& ground = engine.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().size = {40, 1, 40};
  for (int i = 0; i < 6; ++i) {
    GameObject& crate = engine.createObject("Crate");
    crate.transform().setPosition({0.3f * static_cast<float>(i), 1.0f + 1.1f * i, 0.1f * i});
    // Tilting and shifting each crate differently gives uneven contacts, a harder case for
    // repeatability than a neat stack.
    crate.transform().setEulerAngles({7.0f * i, 11.0f * i, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>().velocity = {1, 0, -0.5f};
    crates.push_back(&crate);
  }
  for (int i = 0; i < 180; ++i)
    engine.frame();
  std::vector<Vec3> ends;
  for (GameObject* crate : crates)
    ends.push_back(crate->transform().position());
  return ends;
}

TEST_F(PhysicsTest, SameInputsGiveTheSameTrajectory) {
  std::vector<Vec3> first = pileUp(engine());
  EngineConfig config;
  // The second engine gets a data directory of its own, because the fixture's engine is still
  // alive.
  config.dataDir = dir_ / "second";
  Engine second(config);
  // Compares positions exactly, without a tolerance, so even a small rounding difference between
  // the runs fails.
  EXPECT_EQ(pileUp(second), first);
}

}  // namespace
}  // namespace hs
