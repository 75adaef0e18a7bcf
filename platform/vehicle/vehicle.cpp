/*
 * Turns throttle, brake and steering inputs into forces on a Bullet raycast vehicle, and its
 * motion into sound, dust, wheel model poses and a follow camera. Keyboard, touch controls and
 * scripts share the input fields of the controller; its fixed step reads them, drives the wheels,
 * steps the suspension and then measures tyre slip. The Bullet objects live in a rig that is
 * rebuilt when the chassis body changes, and wheel i of the rig is entry i of `wheels`. Touch
 * controls reach the car through the static activePlayerVehicle. Speeds are compared in km/h,
 * except in steeringLock, which takes m/s.
 */
#include "platform/vehicle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/engine/physics_backend.h"
#include "platform/engine/runtime.h"

namespace hs {

namespace {

constexpr float kMsToKmh = 3.6f;
// Below this forward speed (km/h) the brake key engages reverse.
constexpr float kReverseEngageSpeed = 1.0f;
// A brake or handbrake input from this share up makes a fast wheel slip.
constexpr float kHardBraking = 0.5f;
// Sliding across the tyre from this speed (km/h) up is a slip, a full one at kFullSideSlide.
constexpr float kSideSlide = 8;
constexpr float kFullSideSlide = 20;

// Wheel rays skip the chassis itself and trigger volumes.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis_(chassis) {}
  // Filtering during the cast, not after it, lets the ray pass through a trigger and still find
  // the road behind. The base check keeps the usual group and mask filter.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &chassis_ && object->hasContactResponse() &&
           ClosestRayResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject& chassis_;
};

class ChassisRaycaster : public btVehicleRaycaster {
 public:
  ChassisRaycaster(btDiscreteDynamicsWorld& world, const btRigidBody& chassis)
      : world_(world), chassis_(chassis) {}

  // Bullet calls this for each wheel from updateVehicle; null leaves the wheel in the air. The
  // suspension length comes from the fraction: a 0.7 long ray hit at 0.8 gives 0.56, and less a
  // wheel radius of 0.4 that leaves 0.16.
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    WheelRay ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    const btRigidBody* ground = btRigidBody::upcast(ray.m_collisionObject);
    if (!ground) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btRigidBody*>(ground);
  }

 private:
  btDiscreteDynamicsWorld& world_;
  const btRigidBody& chassis_;
};

// Starts a looping `sound` unless it already plays, or stops it.
void keepPlaying(AudioSource* sound, bool on) {
  // Acts on a change alone, so calling it each step does not restart a loop that is playing.
  if (!sound || sound->isPlaying() == on) return;
  if (on)
    sound->play();
  else
    sound->stop();
}

// From the front axle to the rear one, along the vehicle.
float wheelbaseOf(const std::vector<VehicleWheel>& wheels) {
  // An empty list gives end() for both, so that must be tested before a position is read. Axles at
  // z 1.4 and -1.3 give 2.7.
  auto [rear, front] = std::minmax_element(
      wheels.begin(), wheels.end(),
      [](const VehicleWheel& a, const VehicleWheel& b) { return a.position.z < b.position.z; });
  return rear == wheels.end() ? 0 : front->position.z - rear->position.z;
}

// Signed, unlike speed(): negative while rolling backwards, with sideways and vertical motion left
// out.
float forwardSpeedKmh(const VehicleController& vehicle, const Rigidbody& body) {
  return dot(body.velocity, vehicle.transform().forward()) * kMsToKmh;
}

}  // namespace

// Gives 0 to 1, the stronger of braking and sliding and not their sum. With dustSpeed 30, a full
// brake at 45 km/h gives 45 / 60 = 0.75. A side slide starts at 8 / 20 = 0.4 rather than growing
// from zero.
float tyreSlip(const TyreContact& tyre, float dustSpeed) {
  if (!tyre.onGround) return 0;
  bool brakingHard = tyre.braking >= kHardBraking && tyre.speed >= dustSpeed;
  // The floor of 1 keeps a dustSpeed of 0 from dividing by zero.
  float braking = brakingHard ? tyre.braking * tyre.speed / (2 * std::max(dustSpeed, 1.0f)) : 0;
  float sideways = tyre.sideways >= kSideSlide ? tyre.sideways / kFullSideSlide : 0;
  return clamp01(std::max(braking, sideways));
}

// Rises in a straight line: with threshold 2 and full 10, a strength of 6 gives 0.5. If full is
// not above threshold, a hit over the threshold gets full loudness, which also avoids a division
// by zero.
float impactLoudness(float strength, float threshold, float full) {
  if (strength <= threshold) return 0;
  return full > threshold ? clamp01((strength - threshold) / (full - threshold)) : 1;
}

// At a wheel angle a the turn radius is wheelbase / tan(a), so the sideways acceleration, speed
// squared over radius, stays within grip up to atan(grip * wheelbase / squared). Grip 8, wheelbase
// 2.5 and 10 m/s give atan(0.2), about 11.3 degrees; at 5 m/s the 38.7 found is cut to a
// maxDegrees of 35.
float steeringLock(float maxDegrees, float grip, float wheelbase, float speed) {
  float squared = speed * speed;
  if (grip <= 0 || wheelbase <= 0 || squared <= 0) return maxDegrees;
  return std::min(maxDegrees, std::atan(grip * wheelbase / squared) / kDegToRad);
}

// Member order matters: the vehicle keeps a pointer to the raycaster, so the raycaster is built
// before it and destroyed after it.
struct VehicleController::Rig {
  Rig(btDiscreteDynamicsWorld& world, btRigidBody& chassis, std::uint64_t generation)
      : raycaster(world, chassis), vehicle(tuning, &chassis, &raycaster), generation(generation) {
    // Axis indices for right, up and forward: x, y and z.
    vehicle.setCoordinateSystem(0, 1, 2);
  }

  btRaycastVehicle::btVehicleTuning tuning;
  ChassisRaycaster raycaster;
  btRaycastVehicle vehicle;
  std::uint64_t generation;
  float wheelbase = 0;  // as the wheels were mounted
};

VehicleController::VehicleController() = default;

// Clears the shared reference just when it names this vehicle, so destroying another one leaves
// the player's in place.
VehicleController::~VehicleController() {
  if (activePlayerVehicle == this) activePlayerVehicle.reset();
}

float VehicleController::speed() const {
  const Rigidbody* body = getComponent<Rigidbody>();
  return body ? body->velocity.length() * kMsToKmh : 0;
}

void VehicleController::onDisable() {
  rig_.reset();
  settleTyres();
  keepPlaying(reverseSound.get(), false);
}

// Keeps the rig while the body's generation is unchanged and otherwise builds one from `wheels`.
// The rig points at the Bullet body, so this must run before the rig is used in a step. Position,
// radius, suspension and friction are taken here, so later edits to them wait for a rebuild, while
// applyInputs reads the steer, drive and handbrake flags each step.
void VehicleController::ensureRig() {
  Rigidbody* body = getComponent<Rigidbody>();
  btRigidBody* chassis = body ? physics_detail::bulletBody(*body) : nullptr;
  std::uint64_t generation = body ? physics_detail::bodyGeneration(*body) : 0;
  if (rig_ && rig_->generation == generation) return;
  rig_.reset();
  if (!chassis) return;
  rig_ =
      std::make_unique<Rig>(physics_detail::bulletWorld(engine().physics()), *chassis, generation);
  for (const VehicleWheel& wheel : wheels) {
    // Adding in list order gives the wheels the indices that the other methods use. The suspension
    // ray points down and the axle along -x.
    btWheelInfo& info = rig_->vehicle.addWheel(
        btVector3(wheel.position.x, wheel.position.y, wheel.position.z), btVector3(0, -1, 0),
        btVector3(-1, 0, 0), wheel.suspensionRestLength, wheel.radius, rig_->tuning, wheel.steer);
    info.m_suspensionStiffness = wheel.suspensionStiffness;
    info.m_wheelsDampingRelaxation = wheel.suspensionDamping;
    info.m_wheelsDampingCompression = wheel.suspensionCompression;
    // Bullet takes this one in centimetres: 0.3 becomes 30.
    info.m_maxSuspensionTravelCm = wheel.maxSuspensionTravel * 100;
    info.m_maxSuspensionForce = wheel.maxSuspensionForce;
    info.m_frictionSlip = wheel.friction;
    info.m_rollInfluence = wheel.rollInfluence;
  }
  rig_->wheelbase = wheelbaseOf(wheels);
}

// Writes the inputs while a driving key is held and zeroes them once on release, so scripts can
// drive when no key is down.
void VehicleController::readKeyboard() {
  const Input& input = engine().input();
  bool ahead = input.getKey("w") || input.getKey("up");
  bool back = input.getKey("s") || input.getKey("down");
  bool left = input.getKey("a") || input.getKey("left");
  bool right = input.getKey("d") || input.getKey("right");
  bool hand = input.getKey("space");
  if (!(ahead || back || left || right || hand)) {
    // Keys let go: hand the inputs back to scripts at rest.
    if (keyboardDriving_) throttleInput = brakeInput = steerInput = handbrakeInput = 0;
    keyboardDriving_ = false;
    return;
  }
  keyboardDriving_ = true;
  const Rigidbody* body = getComponent<Rigidbody>();
  float forward = body ? forwardSpeedKmh(*this, *body) : 0;
  throttleInput = brakeInput = 0;
  // Ahead wins when both keys are held. Back brakes at 20 km/h; from 1 km/h down it selects
  // reverse and applies the throttle.
  if (back && !ahead) {
    if (forward > kReverseEngageSpeed)
      brakeInput = 1;
    else if (!reverse)
      reverse = keyboardReverse_ = true, throttleInput = 1;
    else
      throttleInput = 1;
  } else if (ahead) {
    // keyboardReverse_ tells a reverse chosen by the back key from one set by the lever. The ahead
    // key undoes the first: at -5 km/h it brakes, and from -1 km/h up it shifts to forward.
    if (reverse && !keyboardReverse_)
      throttleInput = 1;  // the lever chose reverse: the throttle drives backwards
    else if (reverse && forward < -kReverseEngageSpeed)
      brakeInput = 1;
    else
      reverse = keyboardReverse_ = false, throttleInput = 1;
  }
  steerInput = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  handbrakeInput = hand ? 1 : 0;
}

// Needs a rig, a Rigidbody and as many wheels as the rig has; fixedUpdate checks all three before
// calling.
void VehicleController::applyInputs() {
  const Rigidbody& body = *getComponent<Rigidbody>();
  float throttle = playerInput && engineRunning ? clamp01(throttleInput) : 0;
  float brake = this->brake();
  float steer = playerInput ? clamp(steerInput, -1, 1) : 0;
  float hand = handbrake();
  float forward = forwardSpeedKmh(*this, body);
  // The limit cuts the motor but does not brake, so a slope can still carry the car past it.
  if (reverse ? -forward >= maxReverseSpeed : forward >= maxSpeed) throttle = 0;

  int driven = 0;
  for (const VehicleWheel& wheel : wheels)
    driven += wheel.drive ? 1 : 0;
  // maxMotorForce is for the whole car: 3000 at half throttle over two driven wheels is 750 each.
  float motor = driven ? throttle * maxMotorForce / static_cast<float>(driven) : 0;
  if (reverse) motor = -motor;
  float dt = engine().time().fixedDeltaTime();
  // The wheels turn towards what the input asks, up to the lock the speed allows: a slight
  // turn at speed is as asked, a full one no more than the tyres hold.
  float lock = steeringLock(maxSteerAngle, corneringGrip, rig_->wheelbase, forward / kMsToKmh);
  float wanted = clamp(steer * maxSteerAngle, -lock, lock);
  // With a steerSpeed of 90 and a step of 0.02 s the wheels turn at most 1.8 degrees per step; 0
  // or less sets the angle at once.
  wheelAngle_ = steerSpeed > 0 ? moveTowards(wheelAngle_, wanted, steerSpeed * dt) : wanted;
  float steerAngle = wheelAngle_ * kDegToRad;

  btRaycastVehicle& vehicle = rig_->vehicle;
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    const VehicleWheel& wheel = wheels[static_cast<std::size_t>(i)];
    float braking = brake * maxBrakeForce + (wheel.handbrake ? hand * handbrakeForce : 0);
    // For each wheel Bullet uses the engine force or the brake, and a nonzero engine force wins.
    // The motor is therefore dropped on a braked wheel, or its brake would do nothing.
    float engineForce = wheel.drive && braking == 0 ? motor : 0;
    // Slows a coasting car; undriven wheels get it under throttle too.
    if (engineForce == 0 && braking == 0) braking = rollingResistance;
    vehicle.applyEngineForce(engineForce, i);
    vehicle.setBrake(braking * dt, i);  // Bullet takes the brake as an impulse per step
    vehicle.setSteeringValue(wheel.steer ? steerAngle : 0, i);
  }
}

float VehicleController::brake() const {
  return playerInput ? clamp01(brakeInput) : 0;
}

// Unlike brake() this ignores playerInput, so the handbrake still works while the player has no
// control.
float VehicleController::handbrake() const {
  return clamp01(handbrakeInput);
}

// Reads wheel i as the last updateVehicle left it, so it needs a rig. In the air it returns early,
// as there is no contact point at which to measure a slide.
TyreContact VehicleController::tyreContact(int i) const {
  const VehicleWheel& wheel = wheels[static_cast<std::size_t>(i)];
  const btRaycastVehicle& vehicle = rig_->vehicle;
  const btWheelInfo& info = vehicle.getWheelInfo(i);
  TyreContact tyre;
  tyre.onGround = info.m_raycastInfo.m_isInContact;
  tyre.braking = std::max(brake(), wheel.handbrake ? handbrake() : 0.0f);
  tyre.speed = speed();
  if (!tyre.onGround) return tyre;
  const btRigidBody& chassis = *vehicle.getRigidBody();
  // The offset from the centre of mass brings in the chassis spin, so a tail swinging out counts
  // as sliding even when the centre runs straight.
  btVector3 at = info.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition();
  btVector3 axle = info.m_worldTransform.getBasis().getColumn(0);  // turned with the steering
  tyre.sideways = std::abs(chassis.getVelocityInLocalPoint(at).dot(axle)) * kMsToKmh;
  return tyre;
}

// Returns the strongest slip for screech(). It is updated before the dust check, so a wheel
// without a particle system still makes noise.
float VehicleController::raiseDust() {
  const btRaycastVehicle& vehicle = rig_->vehicle;
  float hardest = 0;
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    float slip = tyreSlip(tyreContact(i), dustSpeed);
    hardest = std::max(hardest, slip);
    ParticleSystem* dust = wheels[static_cast<std::size_t>(i)].dust.get();
    if (!dust) continue;
    bool raising = slip > 0;
    if (raising) {
      const btVector3& p = vehicle.getWheelInfo(i).m_raycastInfo.m_contactPointWS;
      dust->transform().setPosition({p.x(), p.y(), p.z()});
    }
    if (raising && !dust->isPlaying()) dust->Play();
    if (!raising && dust->isPlaying()) dust->Stop();
  }
  return hardest;
}

void VehicleController::screech(float slip) {
  AudioSource* sound = screechSound.get();
  if (sound && slip > 0) sound->setVolume(screechVolume * slip);
  keepPlaying(sound, slip > 0);
}

// Uses no rig, so it also works after onDisable has dropped it or when none could be built.
void VehicleController::settleTyres() {
  for (const VehicleWheel& wheel : wheels)
    if (ParticleSystem* dust = wheel.dust.get(); dust && dust->isPlaying()) dust->Stop();
  screech(0);
}

void VehicleController::placeWheelModels() {
  btRaycastVehicle& vehicle = rig_->vehicle;
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    GameObject* model = wheels[static_cast<std::size_t>(i)].model.get();
    if (!model) continue;
    // With true, Bullet takes the chassis pose from the body's motion state if it has one, so the
    // models follow the interpolated pose.
    vehicle.updateWheelTransform(i, true);
    const btTransform& pose = vehicle.getWheelTransformWS(i);
    const btVector3& p = pose.getOrigin();
    btQuaternion q = pose.getRotation();
    model->transform().setPosition({p.x(), p.y(), p.z()});
    model->transform().setRotation({q.x(), q.y(), q.z(), q.w()});
  }
}

void VehicleController::tuneEngineSound() {
  if (AudioSource* sound = engineSound.get()) {
    // Half of maxSpeed gives the pitch midway between idle and top; a maxSpeed of 0 keeps the idle
    // pitch.
    float load = maxSpeed > 0 ? clamp01(speed() / maxSpeed) : 0;
    sound->setPitch(lerp(engineIdlePitch, engineTopPitch, load));
  }
}

void VehicleController::fixedUpdate() {
  // With no active player vehicle, a vehicle that has keyboardInput and playerInput on still
  // listens to the keys.
  bool isPlayer = !activePlayerVehicle || activePlayerVehicle == this;
  if (keyboardInput && playerInput && isPlayer) readKeyboard();
  tuneEngineSound();
  ensureRig();
  const Rigidbody* body = getComponent<Rigidbody>();
  // A kinematic (frozen) chassis has no mass for the suspension to carry.
  if (!rig_ || !body || body->isKinematic ||
      rig_->vehicle.getNumWheels() != static_cast<int>(wheels.size())) {
    // Also reached when the wheel count differs from the mounted one, since a rig index could then
    // run past the end of `wheels`.
    settleTyres();
    return;
  }
  applyInputs();
  rig_->vehicle.updateVehicle(engine().time().fixedDeltaTime());
  screech(raiseDust());  // before the wheel models: placing them clears the wheels' contact
  placeWheelModels();
}

void VehicleController::update() {
  bool running = engine().time().timeScale() > 0;
  if (!running) settleTyres();
  keepPlaying(reverseSound.get(), running && reverse && engineRunning);
}

// Impulse over mass is the speed change of the body: 6000 on 1500 kg is 4 m/s, so the loudness
// does not depend on the car's weight.
void VehicleController::onCollisionEnter(Collision& collision) {
  AudioSource* sound = impactSound.get();
  const Rigidbody* body = getComponent<Rigidbody>();
  if (!sound || !sound->clip || !body || body->mass <= 0) return;
  float loudness =
      impactLoudness(collision.impulse / body->mass, impactThreshold, impactFullStrength);
  double now = engine().time().time();
  // A hit too soft to hear returns before the cooldown is set, so it cannot mute a hard one that
  // follows.
  if (loudness == 0 || now < quietUntil_) return;
  quietUntil_ = now + impactCooldown;
  sound->playOneShot(*sound->clip, loudness);
}

// ---- follow camera -----------------------------------------------------------------

void FollowCamera::lateUpdate() {
  VehicleController* vehicle = target.get();
  if (!vehicle) return;
  const Transform& car = vehicle->transform();
  Transform& self = transform();
  float wantedYaw = car.eulerAngles().y;
  float wantedHeight = car.position().y + height;
  float yaw = wantedYaw, y = wantedHeight;
  // A new target is taken up at once, without easing. After that, a damping of 3 at 0.02 s closes
  // 6% of the gap per frame, and the clamp keeps a long frame from overshooting.
  if (followed_ == vehicle) {
    float dt = engine().time().deltaTime();
    yaw = lerpAngle(self.eulerAngles().y, wantedYaw, clamp01(rotationDamping * dt));
    y = lerp(self.position().y, wantedHeight, clamp01(heightDamping * dt));
  }
  followed_ = vehicle;
  // Yaw alone places the camera, so it does not swing when the car pitches or rolls.
  Vec3 position = car.position() - Quat::euler(0, yaw, 0) * Vec3::forward() * distance;
  position.y = y;
  self.setPosition(position);
  self.lookAt(car.position() + Vec3::up() * lookAtHeight);
}

// ---- dashboard button ------------------------------------------------------------

void DashboardButton::press() {
  pressed = true;
  onPress.fire();
}

// A lever above 0.5 selects reverse, 0.5 or less forward.
void DashboardButton::shiftGear(float lever) {
  if (VehicleController* vehicle = VehicleController::activePlayerVehicle.get())
    vehicle->setReverse(lever > 0.5f);
}

// Measures from the edge of the dead zone, so steering starts without a jump. With a zone of 5 and
// full lock at 25, 15 degrees give 0.5, -30 give -1 and 3 give 0.
float tiltSteering(float degrees, float deadZone, float fullLock) {
  float lean = std::abs(degrees) - deadZone;
  if (lean <= 0) return 0;
  float span = fullLock - deadZone;
  float amount = span > 0 ? std::min(lean / span, 1.0f) : 1.0f;
  return degrees < 0 ? -amount : amount;
}

namespace {

bool isHeld(const Ref<HoldButton>& button) {
  const HoldButton* live = button.get();
  return live && live->held();
}

void showOnly(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

// The references a scene must set, reported by name when one is empty.
void requireSet(std::initializer_list<std::pair<const char*, bool>> references,
                std::vector<std::string>& problems) {
  for (const auto& [field, set] : references)
    if (!set) problems.push_back(std::string(field) + " is not set in the scene");
}

}  // namespace

void TouchDriving::update() {
  int mode = VehicleController::mobileControlMode;
  showControlsOf(mode);
  VehicleController* vehicle = VehicleController::activePlayerVehicle.get();
  if (!vehicle) return letGo();
  drivePedals(*vehicle);
  steer(*vehicle, steering(mode));
}

// Hidden controls let go (a HoldButton or SteeringWheel does when hidden).
void TouchDriving::showControlsOf(int mode) {
  showOnly(steeringButtons.get(), mode == kControlTouchButtons);
  if (SteeringWheel* wheel = steeringWheel.get())
    showOnly(&wheel->gameObject(), mode == kControlSteeringWheel);
  showOnly(tiltControls.get(), mode == kControlGyro);
}

// nullopt means that nothing is steering, while 0 means held straight ahead; steer() needs the
// difference to know when to leave steerInput alone.
std::optional<float> TouchDriving::steering(int mode) const {
  if (mode == kControlTouchButtons) {
    bool left = isHeld(steerLeft), right = isHeld(steerRight);
    if (!left && !right) return std::nullopt;
    return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  }
  if (mode == kControlSteeringWheel) {
    const SteeringWheel* wheel = steeringWheel.get();
    // A released wheel goes on steering until its angle is back at 0.
    if (!wheel || (!wheel->held() && wheel->angle() == 0)) return std::nullopt;
    return wheel->value();
  }
  if (mode == kControlGyro) {
    std::optional<float> tilt = engine().input().tilt();
    if (!tilt) return std::nullopt;
    return tiltSteering(*tilt, tiltDeadZone, tiltFullLock);
  }
  return std::nullopt;
}

// Writes while a pedal is held and once more after release, when pedalling_ is still true, to put
// the zeros in. After that it writes nothing, so keyboard or script inputs stand. steer() does the
// same with steering_.
void TouchDriving::drivePedals(VehicleController& vehicle) {
  bool gas = isHeld(accelerate), stop = isHeld(brake);
  if (!gas && !stop && !pedalling_) return;
  vehicle.throttleInput = gas ? 1 : 0;
  vehicle.brakeInput = stop ? 1 : 0;
  pedalling_ = gas || stop;
}

void TouchDriving::steer(VehicleController& vehicle, std::optional<float> amount) {
  if (!amount && !steering_) return;
  vehicle.steerInput = amount.value_or(0);
  steering_ = amount.has_value();
}

void TouchDriving::onDisable() {
  letGo();
}

// Zeroes just the inputs these controls were holding. The flags are cleared even when there is no
// vehicle.
void TouchDriving::letGo() {
  VehicleController* vehicle = VehicleController::activePlayerVehicle.get();
  if (pedalling_ && vehicle) vehicle->throttleInput = vehicle->brakeInput = 0;
  if (steering_ && vehicle) vehicle->steerInput = 0;
  pedalling_ = steering_ = false;
}

void TouchDriving::checkData(std::vector<std::string>& problems) const {
  requireSet({{"steeringButtons", static_cast<bool>(steeringButtons)},
              {"steerLeft", static_cast<bool>(steerLeft)},
              {"steerRight", static_cast<bool>(steerRight)},
              {"accelerate", static_cast<bool>(accelerate)},
              {"brake", static_cast<bool>(brake)},
              {"steeringWheel", static_cast<bool>(steeringWheel)},
              {"tiltControls", static_cast<bool>(tiltControls)}},
             problems);
}

// ---- tilt gauge --------------------------------------------------------------------

void TiltGauge::update() {
  // Without a reading the hint shows and the phone lies level. A tilt of 60 with a maxLean of 45
  // turns it to -45 about z.
  std::optional<float> tilt = engine().input().tilt();
  showOnly(hint.get(), !tilt);
  if (GameObject* shown = phone.get())
    shown->transform().setLocalEulerAngles({0, 0, -clamp(tilt.value_or(0), -maxLean, maxLean)});
}

void TiltGauge::checkData(std::vector<std::string>& problems) const {
  requireSet({{"phone", static_cast<bool>(phone)}, {"hint", static_cast<bool>(hint)}}, problems);
}

}  // namespace hs
