// A headless engine on a fresh temporary directory with the platform types
// registered, for tests of the platform services.
#pragma once

#include "platform/engine/builtin.h"
#include "platform/vehicle.h"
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
    for (float t = 0; t < seconds - 1e-4f; t += engine_->config().frameTime)
      engine_->frame();
  }
  // A ground box and a four-wheeled 1200 kg car standing on it at the origin,
  // facing +z: front wheels steer, rear wheels drive and hold the handbrake.
  VehicleController& addCarOnGround() {
    GameObject& ground = engine().createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {400, 1, 400};
    GameObject& car = engine().createObject("Car");
    car.transform().setPosition({0, 1.2f, 0});
    car.addComponent<BoxCollider>().size = {2, 1, 4};
    car.addComponent<Rigidbody>().mass = 1200;
    auto& vehicle = car.addComponent<VehicleController>();
    for (float x : {-0.9f, 0.9f})
      for (float z : {kCarAxleZ, -kCarAxleZ}) {
        VehicleWheel wheel;
        wheel.position = {x, -0.3f, z};
        wheel.radius = 0.4f;
        wheel.steer = z > 0;
        wheel.drive = wheel.handbrake = z < 0;
        vehicle.wheels.push_back(wheel);
      }
    return vehicle;
  }
  static constexpr float kCarAxleZ = 1.4f;  // front axle at +z, rear at -z
};

}  // namespace hs::testing
