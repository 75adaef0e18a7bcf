// Physics step cost through the engine against Bullet stepping the same world
// built directly: a truck (raycast vehicle) towing a trailer on a joint, 20
// kinematic traffic bodies moved by code every step and 30 trigger volumes on
// the truck's road, 3,000 fixed steps. Target: engine ≤ 1.5× bare.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/scratch.h"
#include "platform/engine.h"
#include "platform/engine/builtin.h"
#include "platform/vehicle.h"

namespace {

constexpr int kSteps = 3000;
constexpr int kTraffic = 20;
constexpr int kVolumes = 30;
constexpr float kStep = hs::Time::kFixedDeltaTime;

// Each benchmark overwrites its results on every iteration, so the last one counts. A zero time
// means that benchmark has not run.
double engineSecondsPerStep = 0;
double truckTravel = 0;
int volumeCalls = 0;
double bareSecondsPerStep = 0;

// Swings between x = 5 and 11, with i shifting the phase. A car is 2 wide, so it stays beyond x =
// 4, clear of the trigger volumes, which end at x = 3.
float trafficX(int i, int step) {
  return 8.0f + 3.0f * std::sin(0.01f * static_cast<float>(step) + static_cast<float>(i));
}
float trafficZ(int i) {
  return 15.0f * static_cast<float>(i);
}

// Moves its object sideways every fixed step, like a path follower.
struct TrafficMover : hs::Component {
  int index = 0;
  int step = 0;
  void fixedUpdate() override {
    // The step is raised before use, so the first update is step 1, just as the bare world's loop
    // starts at 1. Both worlds thus move their traffic along the same positions.
    transform().setPosition({trafficX(index, ++step), 1, trafficZ(index)});
  }
};

// Counts the callbacks of a trigger volume.
struct VolumeCounter : hs::Component {
  // Stay callbacks count too, so this is a number of calls, not of visits.
  int calls = 0;
  void onTriggerEnter(hs::Collider&) override { ++calls; }
  void onTriggerStay(hs::Collider&) override { ++calls; }
  void onTriggerExit(hs::Collider&) override { ++calls; }
};

struct WheelPlacement {
  float x, z;
};
// The front pair comes first. BareWorld::step drives wheels by index (2 and 3), while the engine's
// world goes by the sign of z, so a new order would change only the bare truck.
constexpr WheelPlacement kWheels[] = {{-1.1f, 2.2f}, {1.1f, 2.2f}, {-1.1f, -2.2f}, {1.1f, -2.2f}};

// Takes full edge lengths, whereas BareWorld::add takes half of them: the truck is 2.4 x 1.2 x 6
// here and 1.2 x 0.6 x 3 there. Change both together.
hs::GameObject& boxObject(hs::Engine& engine, const char* name, hs::Vec3 at, hs::Vec3 size,
                          bool trigger = false) {
  hs::GameObject& object = engine.createObject(name);
  object.transform().setPosition(at);
  auto& box = object.addComponent<hs::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return object;
}

void buildEngineWorld(hs::Engine& engine) {
  for (int x = -1; x <= 1; ++x)
    for (int z = -1; z <= 9; ++z)
      boxObject(engine, "Ground", {100.0f * x, -0.5f, 100.0f * z}, {100, 1, 100});
  hs::GameObject& truck = boxObject(engine, "Truck", {0, 1.5f, 0}, {2.4f, 1.2f, 6});
  auto& chassis = truck.addComponent<hs::Rigidbody>();
  chassis.mass = 6000;
  auto& vehicle = truck.addComponent<hs::VehicleController>();
  for (WheelPlacement placement : kWheels) {
    hs::VehicleWheel wheel;
    wheel.position = {placement.x, -0.5f, placement.z};
    wheel.steer = placement.z > 0;
    wheel.drive = placement.z < 0;
    vehicle.wheels.push_back(wheel);
  }
  vehicle.maxMotorForce = 20000;
  vehicle.throttleInput = 0.6f;
  vehicle.maxSpeed = 40;
  hs::GameObject& trailer = boxObject(engine, "Trailer", {0, 1.5f, -7.5f}, {2.4f, 1.2f, 8});
  trailer.addComponent<hs::Rigidbody>().mass = 3000;
  auto& hitch = trailer.addComponent<hs::ConfigurableJoint>();
  // The trailer's centre is at z = -7.5, so the anchor lies at -7.5 + 4.5 = -3, the truck's rear
  // face. The trailer's own front is at -3.5, which leaves a gap of 0.5.
  hitch.anchor = {0, 0, 4.5f};
  hitch.connectedBody = &chassis;
  for (int i = 0; i < kTraffic; ++i) {
    hs::GameObject& car =
        boxObject(engine, "Traffic", {trafficX(i, 0), 1, trafficZ(i)}, {2, 1.5f, 4});
    car.addComponent<hs::Rigidbody>().isKinematic = true;
    car.addComponent<TrafficMover>().index = i;
  }
  for (int i = 0; i < kVolumes; ++i)
    boxObject(engine, "Volume", {0, 1, 10.0f * i}, {6, 4, 4}, true).addComponent<VolumeCounter>();
}

void BM_EngineWorld(benchmark::State& state) {
  hs::registerPlatformTypes(hs::TypeRegistry::global());
  hs::TypeRegistry::global().component<TrafficMover>("TrafficMover");
  hs::TypeRegistry::global().component<VolumeCounter>("VolumeCounter");
  for (auto _ : state) {
    // Building and tearing down the world stay out of the reported time; the separate clock below
    // covers the frames alone.
    state.PauseTiming();
    hs::EngineConfig config;
    config.dataDir = hs::bench::scratchDirectory() / "data";
    // A frame as long as the fixed step pairs one frame with one physics step, which is why
    // dividing by kSteps gives a cost per step.
    config.frameTime = kStep;
    auto engine = std::make_unique<hs::Engine>(config);
    buildEngineWorld(*engine);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i)
      engine->frame();
    engineSecondsPerStep =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSteps;
    state.PauseTiming();
    // The results must be read before the engine is destroyed below, as the objects live in it.
    truckTravel = engine->find("Truck")->transform().position().z;
    volumeCalls = 0;
    for (VolumeCounter* volume : engine->findObjectsOfType<VolumeCounter>())
      volumeCalls += volume->calls;
    // Destroyed by hand while the timing is paused; left to the end of the scope, it would go
    // after ResumeTiming and be counted.
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_step"] = engineSecondsPerStep * 1e6;
  state.counters["truck_z"] = truckTravel;  // the world really drives
  state.counters["trigger_calls"] = volumeCalls;
}
BENCHMARK(BM_EngineWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the same world, built on Bullet directly -----------------------------------

struct BareWorld {
  // The declaration order matters: the world keeps pointers to the four parts above it, so they
  // must be built before it and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> traffic;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::unique_ptr<btGeneric6DofSpring2Constraint> hitch;

  btRigidBody& add(btVector3 at, btVector3 halfExtents, float mass, int flags = 0) {
    shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a body static in Bullet, and its inertia stays zero.
    if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody& body = *bodies.back();
    // Or-ing keeps the static flag that mass 0 has set. The flags must be in place before
    // addRigidBody, which picks the collision filter by them.
    body.setCollisionFlags(body.getCollisionFlags() | flags);
    // Keeps the truck, trailer and traffic from falling asleep, since sleeping bodies would make a
    // step cheaper.
    if (mass > 0 || (flags & btCollisionObject::CF_KINEMATIC_OBJECT))
      body.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);
    return body;
  }

  BareWorld() {
    world.setGravity({0, -9.81f, 0});
    for (int x = -1; x <= 1; ++x)
      for (int z = -1; z <= 4; ++z)
        add({100.0f * x, -0.5f, 100.0f * z}, {50, 0.5f, 50}, 0);
    btRigidBody& truck = add({0, 1.5f, 0}, {1.2f, 0.6f, 3}, 6000);
    raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    vehicle = std::make_unique<btRaycastVehicle>(tuning, &truck, raycaster.get());
    vehicle->setCoordinateSystem(0, 1, 2);
    for (WheelPlacement placement : kWheels) {
      // The wheel hangs from y = 1.5 - 0.5 = 1 and reaches down 0.3 (suspension) + 0.5 (radius) =
      // 0.8, so the truck starts 0.2 above the ground and settles.
      btWheelInfo& wheel = vehicle->addWheel({placement.x, -0.5f, placement.z}, {0, -1, 0},
                                             {-1, 0, 0}, 0.3f, 0.5f, tuning, placement.z > 0);
      wheel.m_suspensionStiffness = 30;
      wheel.m_maxSuspensionForce = 1e6f;
      wheel.m_frictionSlip = 2;
    }
    btRigidBody& trailer = add({0, 1.5f, -7.5f}, {1.2f, 0.6f, 4}, 3000);
    btTransform frameA(btQuaternion::getIdentity(), {0, 0, 4.5f});
    // The same hitch point seen from the truck, (0, 0, -3). As both frames coincide at the start,
    // the joint begins without a pull.
    btTransform frameB = truck.getWorldTransform().inverse() * trailer.getWorldTransform() * frameA;
    hitch = std::make_unique<btGeneric6DofSpring2Constraint>(trailer, truck, frameA, frameB);
    // Equal limits lock the three linear axes; below, a lower limit above the upper one leaves the
    // three rotations free.
    for (int axis = 0; axis < 3; ++axis)
      hitch->setLimit(axis, 0, 0);
    for (int axis = 3; axis < 6; ++axis)
      hitch->setLimit(axis, 1, -1);
    world.addConstraint(hitch.get(), true);
    for (int i = 0; i < kTraffic; ++i)
      traffic.push_back(&add({trafficX(i, 0), 1, trafficZ(i)}, {1, 0.75f, 2}, 0,
                             btCollisionObject::CF_KINEMATIC_OBJECT));
    // Without contact response Bullet still finds the overlaps but does not push the truck back.
    for (int i = 0; i < kVolumes; ++i)
      add({0, 1, 10.0f * i}, {3, 2, 2}, 0, btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }

  ~BareWorld() {
    // The constraint and bodies are destroyed before the world, being declared after it, so they
    // must be taken out first or the world would be left with dangling pointers.
    world.removeConstraint(hitch.get());
    for (auto& body : bodies)
      world.removeRigidBody(body.get());
  }

  void step(int index) {
    for (int i = 0; i < kTraffic; ++i) {
      btTransform pose = traffic[static_cast<std::size_t>(i)]->getWorldTransform();
      pose.setOrigin({trafficX(i, index), 1, trafficZ(i)});
      traffic[static_cast<std::size_t>(i)]->setWorldTransform(pose);
    }
    for (int w = 0; w < 4; ++w) {
      bool belowCap = vehicle->getCurrentSpeedKmHour() < 40;
      // Throttle 0.6 of 20000 is 12000, or 6000 for each of the two rear wheels. The figures
      // repeat those in buildEngineWorld and must change with them.
      vehicle->applyEngineForce(w >= 2 && belowCap ? 0.6f * 20000 / 2 : 0, w);
      vehicle->setSteeringValue(0, w);
    }
    // The vehicle is not registered with the world, so it has to be updated here, ahead of the
    // step that applies its impulses.
    vehicle->updateVehicle(kStep);
    // With 0 substeps Bullet takes a single step of exactly the given length and carries no
    // remainder over.
    world.stepSimulation(kStep, 0, kStep);
  }
};

void BM_BareWorld(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bare = std::make_unique<BareWorld>();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= kSteps; ++i)
      bare->step(i);
    bareSecondsPerStep =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSteps;
    state.PauseTiming();
    bare.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_step"] = bareSecondsPerStep * 1e6;
}
BENCHMARK(BM_BareWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::ConsoleReporter reporter;
  return hs::bench::runBenchmarks(argc, argv, reporter, [] {
    // If a filter ran just one of the two benchmarks, the other time is still 0 and no ratio is
    // printed.
    if (engineSecondsPerStep > 0 && bareSecondsPerStep > 0)
      std::printf(
          "physics step: engine %.1f us, bare Bullet %.1f us, ratio %.2f (target <= 1.50)\n",
          engineSecondsPerStep * 1e6, bareSecondsPerStep * 1e6,
          engineSecondsPerStep / bareSecondsPerStep);
  });
}
