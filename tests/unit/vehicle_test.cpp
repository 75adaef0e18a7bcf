/*
 * Drives a simulated car on flat controls and checks what comes of it: speed, position, steering,
 * dust, camera and dashboard. The fixture tests write an input, a key, a touch control or a tilt,
 * let the engine run with advance(), then look at the vehicle. Inputs, speed and position carry
 * over from one phase of a test to the next, so the order of the phases matters. The touch tests
 * also go through two static members of VehicleController, the active player vehicle and the
 * control mode. The plain TEST cases need no engine: they run tables of numbers through the free
 * functions for tilt, tyre slip, steering lock and impact loudness.
 */
#include "platform/vehicle.h"

#include "tests/unit/platform_fixture.h"

namespace hs {
namespace {

class VehicleTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    vehicle_ = &addCarOnGround();
    advance(1);  // settle on the suspension
  }
  // The active vehicle and the control mode are static, so they outlive the fixture. Without this
  // reset a test that changed them would decide how the next one starts, and the pointer to this
  // test's car would be left behind.
  void TearDown() override {
    VehicleController::activePlayerVehicle.reset();
    VehicleController::mobileControlMode = kControlTouchButtons;
    PlatformTest::TearDown();
  }

  Vec3 position() const { return vehicle_->transform().position(); }

  VehicleController* vehicle_ = nullptr;
};

TEST_F(VehicleTest, RestsOnItsWheelsThenAcceleratesAndBrakesToAStop) {
  EXPECT_GT(position().y, 0.6f);  // held up by the wheels, not lying on the chassis
  EXPECT_LT(vehicle_->speed(), 1);

  vehicle_->throttleInput = 1;
  advance(4);
  float fast = vehicle_->speed();
  EXPECT_GT(fast, 30);
  EXPECT_GT(position().z, 10);
  // With no steering input the car must keep to its line, which runs along positive z.
  EXPECT_NEAR(position().x, 0, 0.5f);

  vehicle_->throttleInput = 0;
  vehicle_->brakeInput = 1;
  advance(4);
  EXPECT_LT(vehicle_->speed(), 1);
}

TEST_F(VehicleTest, SteeringRightTurnsTowardsPositiveX) {
  vehicle_->throttleInput = 0.6f;
  vehicle_->steerInput = 1;
  advance(3);
  EXPECT_GT(position().x, 1);
}

// The inputs written while playerInput is false are ignored but not cleared. The throttle of 1 set
// at the start is never written again, yet it drives the car as soon as playerInput is true. It is
// still 1 when the handbrake goes on, so the stop also shows that the throttle is ignored again.
TEST_F(VehicleTest, WithoutPlayerInputThrottleIsIgnoredButHandbrakeHolds) {
  vehicle_->playerInput = false;
  vehicle_->throttleInput = 1;
  vehicle_->steerInput = 1;
  advance(2);
  EXPECT_LT(vehicle_->speed(), 1);

  vehicle_->playerInput = true;
  advance(2);
  EXPECT_GT(vehicle_->speed(), 10);
  vehicle_->playerInput = false;
  vehicle_->handbrakeInput = 1;
  advance(5);
  EXPECT_LT(vehicle_->speed(), 1);
}

TEST_F(VehicleTest, StoppedEngineGivesNoDrive) {
  vehicle_->killEngine();
  vehicle_->throttleInput = 1;
  advance(2);
  EXPECT_LT(vehicle_->speed(), 1);
  vehicle_->startEngine();
  advance(2);
  EXPECT_GT(vehicle_->speed(), 10);
}

TEST_F(VehicleTest, KeyboardDrivesForwardAndReversesFromRest) {
  engine().input().setKey("s", true);
  advance(2);
  EXPECT_TRUE(vehicle_->reverse);
  EXPECT_LT(position().z, -1);
  engine().input().setKey("s", false);
  engine().input().setKey("w", true);
  // The car is rolling backwards when W goes down, so these four seconds cover stopping, the
  // change out of reverse and regaining more than the metre lost.
  advance(4);
  EXPECT_FALSE(vehicle_->reverse);
  EXPECT_GT(position().z, 2);
  engine().input().setKey("w", false);
  advance(0.1f);
  EXPECT_EQ(vehicle_->throttleInput, 0);  // released keys hand the inputs back at rest

  // The car still has its forward speed here. With W held down but the keyboard switched off, the
  // brake written by the test must win and stop it.
  vehicle_->keyboardInput = false;
  engine().input().setKey("w", true);
  vehicle_->brakeInput = 1;
  advance(3);
  EXPECT_LT(vehicle_->speed(), 1);
}

// Reverse chosen with setReverse() stays in force under W, which then drives backwards. This
// differs from reverse entered by holding S, which W leaves again in the keyboard test above.
TEST_F(VehicleTest, ThrottleKeyDrivesInTheGearTheLeverChose) {
  vehicle_->setReverse(true);
  engine().input().setKey("w", true);
  advance(2);
  EXPECT_TRUE(vehicle_->reverse);
  EXPECT_LT(position().z, -1);
  vehicle_->setReverse(false);
  advance(4);
  EXPECT_GT(position().z, 1);
}

// The driving controls, the steering buttons under their own root, with their
// TouchDriving.
struct TouchPad {
  GameObject* steering;
  HoldButton *left, *right, *gas, *brake;
  SteeringWheel* wheel;
  GameObject* tilt;
  TouchDriving* driving;
};

// Builds the controls under one canvas. The pedals hang directly from the canvas, so hiding the
// steering buttons, the wheel or the tilt object leaves them usable. TouchDriving sits on the
// canvas for the same reason: it must stay active to show those objects again. It is added last,
// once there are controls to point it at, so the pad starts with a null in its place.
TouchPad addTouchPad(Engine& engine) {
  GameObject& canvas = engine.createObject("VehicleCanvas");
  GameObject& steering = canvas.createChild("Steering");
  auto button = [](GameObject& parent, const char* name) {
    return &parent.createChild(name).addComponent<HoldButton>();
  };
  TouchPad pad{&steering,
               button(steering, "Left"),
               button(steering, "Right"),
               button(canvas, "Gas"),
               button(canvas, "Brake"),
               &canvas.createChild("Wheel").addComponent<SteeringWheel>(),
               &canvas.createChild("Tilt"),
               nullptr};
  pad.driving = &canvas.addComponent<TouchDriving>();
  pad.driving->steeringWheel = pad.wheel;
  pad.driving->tiltControls = pad.tilt;
  pad.driving->steeringButtons = &steering;
  pad.driving->steerLeft = pad.left;
  pad.driving->steerRight = pad.right;
  pad.driving->accelerate = pad.gas;
  pad.driving->brake = pad.brake;
  return pad;
}

TEST_F(VehicleTest, TouchButtonsDriveThePlayerVehicleAndSteerOnlyInTheirMode) {
  VehicleController::activePlayerVehicle = vehicle_;
  TouchPad pad = addTouchPad(engine());
  advance(0.1f);
  EXPECT_TRUE(pad.steering->activeSelf());  // touch buttons is the default mode

  pad.gas->hold();
  pad.right->hold();
  advance(3);
  EXPECT_GT(vehicle_->speed(), 15);
  EXPECT_GT(position().x, 1);  // turned right
  pad.right->release();
  pad.gas->release();
  pad.brake->hold();
  advance(3);
  EXPECT_LT(vehicle_->speed(), 1);
  pad.brake->release();
  advance(0.1f);
  EXPECT_EQ(vehicle_->brakeInput, 0);  // let go: the inputs are back at rest
  EXPECT_EQ(vehicle_->steerInput, 0);

  // In another mode the steering buttons are hidden and let go; the pedals still
  // drive and leave the steering to that mode (here a script).
  pad.left->hold();
  // The left button is still held at the switch, so hiding its parent has to release it. A new
  // hold() on a button under the hidden parent is then refused and returns false.
  VehicleController::mobileControlMode = kControlSteeringWheel;
  advance(0.1f);
  EXPECT_FALSE(pad.steering->activeSelf());
  EXPECT_FALSE(pad.left->held());
  EXPECT_FALSE(pad.right->hold());
  // This value stands in for another source of steering. It must survive both the press and the
  // release of the gas pedal, while the throttle goes to 1 and back to 0.
  vehicle_->steerInput = 0.5f;
  pad.gas->hold();
  advance(2);
  EXPECT_EQ(vehicle_->throttleInput, 1);
  EXPECT_EQ(vehicle_->steerInput, 0.5f);
  EXPECT_GT(vehicle_->speed(), 10);
  pad.gas->release();
  advance(0.1f);
  EXPECT_EQ(vehicle_->throttleInput, 0);
  EXPECT_EQ(vehicle_->steerInput, 0.5f);
  VehicleController::mobileControlMode = kControlTouchButtons;
  advance(0.1f);
  EXPECT_TRUE(pad.steering->activeSelf());
  EXPECT_FALSE(pad.left->held());  // shown again, not held again
}

TEST_F(VehicleTest, TheWheelAndTheTiltSteerOnlyInTheirModes) {
  VehicleController::activePlayerVehicle = vehicle_;
  TouchPad pad = addTouchPad(engine());
  // Set before the first step, so the buttons mode has a real tilt to ignore.
  engine().input().setTilt(20);
  advance(0.1f);
  EXPECT_FALSE(pad.wheel->gameObject().activeSelf());
  EXPECT_FALSE(pad.tilt->activeSelf());
  EXPECT_EQ(vehicle_->steerInput, 0);  // a tilt steers nothing in the buttons mode

  VehicleController::mobileControlMode = kControlSteeringWheel;
  advance(0.1f);
  ASSERT_TRUE(pad.wheel->gameObject().activeSelf());
  EXPECT_FALSE(pad.steering->activeSelf());
  pad.gas->hold();
  ASSERT_TRUE(pad.wheel->grab(0));
  // The wheel adds up the pointer's way round, so the half turn is made in two steps of 90
  // degrees. A single jump from 0 to 180 would be as far one way as the other. The check below
  // needs maxAngle to be at least 180, or the wheel would stop at its limit first.
  pad.wheel->drag(90);
  pad.wheel->drag(180);
  advance(2);
  EXPECT_FLOAT_EQ(vehicle_->steerInput, 180.0f / pad.wheel->maxAngle);
  EXPECT_GT(position().x, 1);  // turned right
  pad.wheel->release();
  advance(0.5f);  // back at centre: the steering is handed back at rest, once
  EXPECT_EQ(vehicle_->steerInput, 0);
  // A wheel resting at centre must not keep writing zero, or this value would be lost on the next
  // step.
  vehicle_->steerInput = -0.3f;
  advance(0.1f);
  EXPECT_FLOAT_EQ(vehicle_->steerInput, -0.3f);

  VehicleController::mobileControlMode = kControlGyro;
  advance(0.1f);
  EXPECT_FALSE(pad.wheel->gameObject().activeSelf());
  EXPECT_TRUE(pad.tilt->activeSelf());
  // The 3 and 30 have to match the dead zone and full lock that TouchDriving starts with. A tilt
  // of 20 then gives (20 - 3) / (30 - 3), about 0.63.
  EXPECT_FLOAT_EQ(vehicle_->steerInput, tiltSteering(20, 3, 30));
  // The wrapped angle is signed, so a left turn through zero goes on falling instead of jumping to
  // nearly 360.
  auto heading = [this] { return wrapAngle(vehicle_->transform().eulerAngles().y); };
  float before = heading();
  engine().input().setTilt(-40);
  advance(2);
  EXPECT_EQ(vehicle_->steerInput, -1);
  EXPECT_LT(heading(), before - 20);  // turned left
  pad.gas->release();
  // No step runs between this call and the checks, so disabling the component must itself write
  // both zeros.
  pad.driving->setEnabled(false);  // letting go hands the tilt's steering back too
  EXPECT_EQ(vehicle_->steerInput, 0);
  EXPECT_EQ(vehicle_->throttleInput, 0);
}

TEST(TiltSteeringTest, NothingInTheDeadZoneThenEvenlyToFullLockWithTheTiltsSign) {
  struct Case {
    float degrees;
    float steer;
  };
  for (Case c : {Case{0, 0}, Case{2.9f, 0}, Case{-3, 0}, Case{16.5f, 0.5f}, Case{-16.5f, -0.5f},
                 Case{30, 1}, Case{-45, -1}, Case{170, 1}})
    EXPECT_NEAR(tiltSteering(c.degrees, 3, 30), c.steer, 1e-5f) << c.degrees << " degrees";
  // A full lock at the dead zone's edge makes a step.
  EXPECT_EQ(tiltSteering(9, 10, 10), 0);
  // With full lock set below the dead zone, the dead zone still decides: 11 is past 10, so the
  // result is full lock at once, with the tilt's sign.
  EXPECT_EQ(tiltSteering(-11, 10, 5), -1);
}

TEST_F(VehicleTest, TiltGaugeLeansItsPhoneAndHintsUntilATiltIsRead) {
  GameObject& gauge = engine().createObject("Gauge");
  auto& tilt = gauge.addComponent<TiltGauge>();
  GameObject& phone = gauge.createChild("Phone");
  GameObject& hint = gauge.createChild("Hint");
  tilt.phone = &phone;
  tilt.hint = &hint;
  advance(0.1f);
  EXPECT_TRUE(hint.activeSelf());
  struct Case {
    float tilt;
    float lean;  // clockwise on screen: a negative local z
  };
  // A tilt of 0 counts as a reading and hides the hint. The lean is the tilt negated and stops at
  // 40 degrees, so -70 shows as 40.
  for (Case c : {Case{0, 0}, Case{25, -25}, Case{-70, 40}}) {
    engine().input().setTilt(c.tilt);
    advance(0.05f);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_NEAR(wrapAngle(phone.transform().localEulerAngles().z), c.lean, 0.01f) << c.tilt;
  }
}

TEST_F(VehicleTest, HardBrakingRaisesDustAtTheWheelsOnTheGroundAboveItsSpeed) {
  std::vector<ParticleSystem*> dust;
  for (VehicleWheel& wheel : vehicle_->wheels) {
    auto& system = engine().createObject("Dust").addComponent<ParticleSystem>();
    system.Stop();
    system.rate = 100;
    wheel.dust = &system;
    wheel.model = &engine().createObject("Wheel");
    dust.push_back(&system);
  }
  // Lists the systems in the order of the vehicle's wheels, so a comparison also tells which wheel
  // raises dust. The handbrake holds the wheels at indexes 1 and 3.
  auto playing = [&] {
    std::vector<bool> out;
    for (const ParticleSystem* system : dust)
      out.push_back(system->isPlaying());
    return out;
  };
  const std::vector<bool> none(4, false), all(4, true), rear{false, true, false, true};

  vehicle_->throttleInput = 1;
  advance(3);
  EXPECT_EQ(playing(), none);
  vehicle_->throttleInput = 0;
  vehicle_->handbrakeInput = 1;  // a handbrake slide: only the held wheels
  advance(0.1f);
  EXPECT_EQ(playing(), rear);
  EXPECT_LT(dust[1]->transform().position().y, 0.1f);  // at the tyre's contact point
  // The car has driven well forward by now, so this shows that the dust moves with the wheel.
  EXPECT_GT(dust[1]->transform().position().z, 5);
  vehicle_->handbrakeInput = 0;
  vehicle_->brakeInput = 0.4f;  // gentle braking raises none
  advance(0.1f);
  EXPECT_EQ(playing(), none);
  vehicle_->brakeInput = 1;
  advance(0.1f);
  EXPECT_EQ(playing(), all);
  EXPECT_FALSE(dust[0]->particles().empty());
  advance(4);  // slowed below the dust speed
  EXPECT_EQ(playing(), none);
}

TEST(TyreSlipTest, HardBrakingAtSpeedOrASidewaysSlideSlipsTheLargerOfTheTwo) {
  const float dustSpeed = 15;
  // The fields of a contact are on the ground, brake, speed and sideways speed. Braking counts
  // from half the brake and from the dust speed up, and fits brake * speed / (2 * dustSpeed): 0.5
  // * 15 / 30 = 0.25. A slide counts from 8 and fits sideways / 20. In the last case the slide's
  // 0.5 beats the braking's 0.25; the two are not added.
  const struct {
    const char* what;
    TyreContact tyre;
    float slip;
  } cases[] = {
      {"rolling", {true, 0, 80, 0}, 0},
      {"in the air, braking and sliding", {false, 1, 80, 30}, 0},
      {"gentle braking", {true, 0.49f, 80, 0}, 0},
      {"hard braking below the dust speed", {true, 1, 14.9f, 0}, 0},
      {"half the brake at the dust speed", {true, 0.5f, 15, 0}, 0.25f},
      {"full brake at twice the dust speed", {true, 1, 30, 0}, 1},
      {"full brake faster still", {true, 1, 90, 0}, 1},
      {"a slight side drift", {true, 0, 40, 7.9f}, 0},
      {"a side slide", {true, 0, 40, 8}, 0.4f},
      {"a fast side slide", {true, 0, 40, 35}, 1},
      {"braking in a slide", {true, 0.5f, 15, 10}, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(tyreSlip(c.tyre, dustSpeed), c.slip) << c.what;
}

// The expected lock fits atan(wheelbase * grip / speed²), capped at the 35 passed in. At 16.67 m/s
// that is atan(40 / 277.9), or 8.19 degrees; at 5 m/s it is atan(1.6), about 58, so the cap holds.
// Squaring makes the direction of travel irrelevant. A zero grip or wheelbase means no limit, not
// a lock of zero.
TEST(SteeringLockTest, FullLockUntilTheTurnWouldAskMoreGripThanTheTyresHold) {
  const struct {
    const char* what;
    float grip, wheelbase, speed, lock;
  } cases[] = {
      {"at rest", 10, 4, 0, 35},
      {"slow: the full lock asks less than the grip", 10, 4, 5, 35},
      {"at 60 km/h", 10, 4, 16.67f, 8.19f},
      {"backing up counts its speed the same", 10, 4, -16.67f, 8.19f},
      {"no grip set", 0, 4, 30, 35},
      {"no wheelbase", 10, 0, 30, 35},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(steeringLock(35, c.grip, c.wheelbase, c.speed), c.lock, 0.01f) << c.what;
}

// Loudness is (strength - threshold) / (full - threshold), held between 0 and 1: (4 - 2) / (10 -
// 2) = 0.25. When full is not above the threshold there is no ramp to divide by, so the result
// steps from 0 to 1 just past the threshold.
TEST(ImpactLoudnessTest, SilentUpToTheThresholdThenEvenlyToFull) {
  const struct {
    float strength, threshold, full, loudness;
  } cases[] = {
      {0, 2, 10, 0},  {2, 2, 10, 0}, {4, 2, 10, 0.25f}, {10, 2, 10, 1},
      {30, 2, 10, 1}, {2, 2, 2, 0},  {2.5f, 2, 2, 1},   {3, 4, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(impactLoudness(c.strength, c.threshold, c.full), c.loudness)
        << c.strength << " m/s, threshold " << c.threshold << ", full " << c.full;
}

TEST_F(VehicleTest, FrozenChassisStaysPutAndSpeedReadsAsAField) {
  vehicle_->throttleInput = 1;
  advance(2);
  vehicle_->getComponent<Rigidbody>()->isKinematic = true;
  // One short run lets the freeze take hold before the position is noted, as the comparison after
  // the next second is exact.
  advance(0.1f);
  Vec3 frozen = position();
  advance(1);
  EXPECT_EQ(position(), frozen);

  const TypeInfo* type = TypeRegistry::global().find("VehicleController");
  ASSERT_TRUE(type && type->field("speed"));
  EXPECT_EQ(type->field("speed")->read(vehicle_).asNumber(), vehicle_->speed());
  testing::NoRefs refs;
  // The field table offers speed for reading only; an assignment throws instead of being dropped.
  EXPECT_THROW(type->field("speed")->assign(vehicle_, Value(3.0), refs), DataError);
}

TEST_F(VehicleTest, FollowCameraSitsBehindAndAboveItsTarget) {
  GameObject& camera = engine().createObject("Camera");
  auto& follow = camera.addComponent<FollowCamera>();
  follow.target = vehicle_;
  follow.height = 3;
  follow.distance = 8;
  advance(0.1f);
  // The offset is in world axes. It reads as behind and above only because the car has not turned
  // and still faces positive z.
  Vec3 offset = camera.transform().position() - position();
  EXPECT_NEAR(offset.z, -8, 0.3f);
  EXPECT_NEAR(offset.y, 3, 0.3f);
  // The limit leaves room for looking down at the car: 3 up and 8 back is a pitch of about 21
  // degrees, whose cosine is 0.94.
  EXPECT_GT(dot(camera.transform().forward(), Vec3::forward()), 0.9f);
}

TEST_F(VehicleTest, DashboardButtonPressFiresItsEvent) {
  GameObject& lever = engine().createObject("Gear");
  auto& button = lever.addComponent<DashboardButton>();
  // The event finds the operation by its name, so renaming toggleReverse on the vehicle breaks
  // this binding. The car starts out of reverse, so one press must leave it in reverse.
  button.onPress.addBinding(*vehicle_, "toggleReverse");
  button.press();
  EXPECT_TRUE(button.pressed);
  EXPECT_TRUE(vehicle_->reverse);
  button.release();
  EXPECT_FALSE(button.pressed);
}

}  // namespace
}  // namespace hs
