// Vehicle package: a raycast-vehicle controller on a Rigidbody, the follow
// camera and the dashboard button. Scripts and the autoplay set the inputs
// directly; on desktop the keyboard drives the player's vehicle.
//
// Ground: wheel rays need a static plane or tiles of moderate size; on a
// single box kilometres wide Bullet's rays miss and the chassis sits down.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/physics.h"
#include "platform/engine/reflection.h"
#include "platform/engine/ui.h"

namespace hs {

// Touch buttons, gyro (tilt), steering wheel, joystick.
enum MobileControl : int {
  kControlTouchButtons = 0,
  kControlGyro = 1,
  kControlSteeringWheel = 2,
  kControlJoystick = 3
};

// One wheel of a vehicle, in the chassis object's space.
struct VehicleWheel {
  Vec3 position;  // suspension mount point
  float radius = 0.5f;
  float suspensionRestLength = 0.3f;
  float maxSuspensionTravel = 0.3f;  // metres
  float suspensionStiffness = 30;    // per unit of chassis mass
  float suspensionDamping = 4.4f;    // relaxation
  float suspensionCompression = 2.3f;
  float maxSuspensionForce = 1.0e6f;  // newtons
  float friction = 2.0f;              // tyre friction slip
  float rollInfluence = 0.1f;
  bool steer = false;      // turned by the steering input
  bool drive = false;      // driven by the motor
  bool handbrake = false;  // held by the handbrake
  Ref<GameObject> model;   // optional visual placed on the wheel each step
  // Optional dust or smoke, kept at the tyre's contact point: it plays while
  // this wheel slips (see tyreSlip).
  Ref<ParticleSystem> dust;

  static void reflect(TypeBuilder<VehicleWheel>& t);
};

// What one tyre does on the ground in a physics step, for its dust and screech.
struct TyreContact {
  bool onGround = false;
  float braking = 0;   // the brake on this wheel, 0…1 (the handbrake's on a handbrake wheel)
  float speed = 0;     // the vehicle's, km/h
  float sideways = 0;  // sliding speed across the tyre at its contact point, km/h
};

// How hard a tyre slips, 0 (it grips) to 1. On the ground it slips while braking hard (half
// the brake or more) at dustSpeed or faster, by braking × speed / (2 × dustSpeed), or while
// it slides sideways at 8 km/h or more, by sideways / 20 km/h; the larger of the two counts.
float tyreSlip(const TyreContact& tyre, float dustSpeed);

// The volume scale of a hit that changed a body's speed by `strength` m/s: nothing up to
// `threshold`, then rising evenly to 1 at `full` (at once when `full` is not above it) and
// staying there.
float impactLoudness(float strength, float threshold, float full);

// Drives the Rigidbody on the same object as a raycast vehicle.
class VehicleController : public Component {
 public:
  VehicleController();
  ~VehicleController() override;

  // The package's player vehicle (what the desktop keyboard drives).
  static inline Ref<VehicleController> activePlayerVehicle;
  // Global mobile control mode, a MobileControl value; not stored.
  static inline int mobileControlMode = kControlTouchButtons;

  std::vector<VehicleWheel> wheels;
  float maxMotorForce = 6000;     // newtons, shared by the driven wheels
  float maxBrakeForce = 8000;     // newtons per wheel
  float handbrakeForce = 12000;   // newtons per handbrake wheel
  float rollingResistance = 150;  // newtons per wheel when coasting
  float maxSteerAngle = 35;       // degrees
  // The sideways acceleration in m/s² a turn may ask of the tyres: at speed the steering
  // lock is held to what they can take (steeringLock), so a full turn bends the vehicle's
  // path instead of sliding its front wheels. 0 keeps the whole lock at every speed.
  float corneringGrip = 0;
  // How fast the steered wheels turn to the angle asked, degrees per second: a key or button
  // that snaps to full lock then turns them over a moment, as a driver's hands would. 0: at once.
  float steerSpeed = 0;
  float maxSpeed = 120;        // km/h, no motor force above
  float maxReverseSpeed = 25;  // km/h

  // Inputs, set by the player's controls, scripts and the autoplay.
  float throttleInput = 0;   // 0…1
  float brakeInput = 0;      // 0…1
  float handbrakeInput = 0;  // 0…1, applies even without player input
  float steerInput = 0;      // -1 left … 1 right
  bool reverse = false;      // reverse gear: throttle drives backwards

  // Off: throttle, brake and steering are ignored (the vehicle coasts).
  bool playerInput = true;
  bool engineRunning = true;
  // Read the keyboard ("w"/"s"/"a"/"d"/"space" and the arrows) while a key is held.
  bool keyboardInput = true;

  // The engine's loop: its pitch runs from engineIdlePitch at rest to engineTopPitch at
  // maxSpeed.
  Ref<AudioSource> engineSound;
  float engineIdlePitch = 0.8f;
  float engineTopPitch = 2.0f;

  // Wheels slip, raising their dust and the screech, while braking hard (brake
  // or, on a handbrake wheel, the handbrake at least half on) above this speed in km/h.
  float dustSpeed = 15;

  // Tyre screech: a loop played while any wheel slips, at screechVolume × the hardest slip.
  Ref<AudioSource> screechSound;
  float screechVolume = 1;
  // Crashes: impactSound plays its clip once for a collision that changes the chassis's
  // speed (its impulse over the chassis mass) by more than impactThreshold m/s, louder up to
  // impactFullStrength m/s; after one, hits within impactCooldown seconds stay silent, so a
  // scraping or bouncing contact does not rattle.
  Ref<AudioSource> impactSound;
  float impactThreshold = 2;
  float impactFullStrength = 10;
  float impactCooldown = 0.4f;
  // The reverse beeper: loops while the reverse gear is in and the engine runs.
  Ref<AudioSource> reverseSound;

  // Speed in km/h (magnitude of the chassis velocity).
  float speed() const;

  void killEngine() { engineRunning = false; }
  void startEngine() { engineRunning = true; }
  void setPlayerInput(bool on) { playerInput = on; }
  // The gear lever's choice: the throttle key then drives in this gear.
  void setReverse(bool on) { reverse = on, keyboardReverse_ = false; }
  void toggleReverse() { setReverse(!reverse); }

  void onDisable() override;
  void fixedUpdate() override;
  // Keeps the reverse beeper to the gear. A frozen game (time scale 0) runs no physics
  // step: the dust, the screech and the beeper stop rather than loop on.
  void update() override;
  void onCollisionEnter(Collision& collision) override;

  static void reflect(TypeBuilder<VehicleController>& t);

 private:
  struct Rig;
  void readKeyboard();
  void ensureRig();
  void applyInputs();
  void placeWheelModels();
  void tuneEngineSound();
  float brake() const;
  float handbrake() const;
  TyreContact tyreContact(int wheel) const;
  // Raises or settles each wheel's dust by its slip; gives the hardest slip.
  float raiseDust();
  void screech(float slip);
  // Stops the dust and the screech: no step runs to keep them up.
  void settleTyres();

  std::unique_ptr<Rig> rig_;
  // Game time before which a hit stays silent.
  double quietUntil_ = 0;
  // Degrees the steered wheels are turned, right positive.
  float wheelAngle_ = 0;
  bool keyboardDriving_ = false;
  // Reverse was engaged by holding the brake key at rest, not by the lever:
  // the throttle key then shifts back to drive.
  bool keyboardReverse_ = false;
};

// Third-person camera that follows a vehicle smoothly in lateUpdate.
class FollowCamera : public Component {
 public:
  Ref<VehicleController> target;
  float height = 4;
  float distance = 9;
  float lookAtHeight = 1.5f;
  float heightDamping = 3;    // per second
  float rotationDamping = 3;  // per second

  void lateUpdate() override;

  static void reflect(TypeBuilder<FollowCamera>& t);

 private:
  const VehicleController* followed_ = nullptr;
};

// A pressable dashboard element (the gear lever binds to it).
class DashboardButton : public Component {
 public:
  bool pressed = false;
  Event onPress;

  // Sets pressed and fires onPress.
  void press();
  void release() { pressed = false; }
  // The gear lever moved: 0 drives forward, 1 (or anything above one half) reverses the
  // package's player vehicle.
  void shiftGear(float lever);

  static void reflect(TypeBuilder<DashboardButton>& t);
};

// The steering lock in degrees at `speed` m/s: `maxDegrees` while a full turn at that lock
// needs no more than `grip` m/s² sideways (speed² × tan(lock) / wheelbase), else the lock
// that needs exactly `grip`. A grip or wheelbase of 0 or less leaves `maxDegrees`.
float steeringLock(float maxDegrees, float grip, float wheelbase, float speed);

// The steering a tilt of `degrees` (Input::tilt) gives, in -1…1: nothing
// within `deadZone` either side of level, then growing evenly to full lock at
// `fullLock` degrees and staying there beyond.
float tiltSteering(float degrees, float deadZone, float fullLock);

// The on-screen driving controls. Holding the pedals accelerates and brakes
// the package's player vehicle in every control mode (the gear lever still
// chooses the direction). Each mode steers with its own control, shown only
// in that mode: the steering buttons (`steeringButtons`) in kControlTouchButtons,
// the steering wheel in kControlSteeringWheel, the device's tilt in kControlGyro
// (with `tiltControls`, its gauge, shown). Keyboard steering keeps working in
// every mode. A control steers while it is used (a button or the wheel held,
// the wheel not yet back at centre, a tilt read); when it stops, or the pedals
// are let go, the inputs it set go back to rest once, as the keyboard does.
class TouchDriving : public Component {
 public:
  Ref<GameObject> steeringButtons;  // shown only in the touch-button mode
  Ref<HoldButton> steerLeft;
  Ref<HoldButton> steerRight;
  Ref<HoldButton> accelerate;
  Ref<HoldButton> brake;
  Ref<SteeringWheel> steeringWheel;  // its object shown only in the steering-wheel mode
  Ref<GameObject> tiltControls;      // shown only in the tilt mode
  float tiltDeadZone = 3;            // degrees
  float tiltFullLock = 30;           // degrees

  void update() override;
  void onDisable() override;
  void checkData(std::vector<std::string>& problems) const override;

  static void reflect(TypeBuilder<TouchDriving>& t);

 private:
  void showControlsOf(int mode);
  // The steering of the mode's control, or nothing while it is not in use.
  std::optional<float> steering(int mode) const;
  void drivePedals(VehicleController& vehicle);
  void steer(VehicleController& vehicle, std::optional<float> amount);
  void letGo();
  bool pedalling_ = false;  // a pedal drove the vehicle on the last frame
  bool steering_ = false;   // and a steering control steered it
};

// The tilt mode's gauge: turns `phone` with the device's tilt (up to maxLean
// either way) and shows `hint` ("TILT TO STEER") until a tilt is read.
class TiltGauge : public Component {
 public:
  Ref<GameObject> phone;
  Ref<GameObject> hint;
  float maxLean = 40;  // degrees

  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  static void reflect(TypeBuilder<TiltGauge>& t);
};

}  // namespace hs
