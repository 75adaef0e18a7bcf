/*
 * Publishes the vehicle types by name, so that scene data and scripts can reach their members
 * through strings. Each reflect() ties names to the members of one type, along with the operations
 * and static fields it offers. registerVehicleTypes then enters the components in the registry and
 * adds one computed field by hand. The strings are what outside data refers to, so changing one
 * breaks the data that uses it, while renaming the C++ member alone does not.
 */
#include "platform/engine/builtin.h"
#include "platform/vehicle.h"

namespace hs {

// A wheel is not registered as a component below; it is described here for the `wheels` list of
// the vehicle. Changes to steer, drive and handbrake count from the next driven step, while
// position, radius, suspension and friction values are read when the rig is built.
void VehicleWheel::reflect(TypeBuilder<VehicleWheel>& t) {
  t.field("position", &VehicleWheel::position)
      .field("radius", &VehicleWheel::radius)
      .field("suspensionRestLength", &VehicleWheel::suspensionRestLength)
      .field("maxSuspensionTravel", &VehicleWheel::maxSuspensionTravel)
      .field("suspensionStiffness", &VehicleWheel::suspensionStiffness)
      .field("suspensionDamping", &VehicleWheel::suspensionDamping)
      .field("suspensionCompression", &VehicleWheel::suspensionCompression)
      .field("maxSuspensionForce", &VehicleWheel::maxSuspensionForce)
      .field("friction", &VehicleWheel::friction)
      .field("rollInfluence", &VehicleWheel::rollInfluence)
      .field("steer", &VehicleWheel::steer)
      .field("drive", &VehicleWheel::drive)
      .field("handbrake", &VehicleWheel::handbrake)
      .field("model", &VehicleWheel::model)
      .field("dust", &VehicleWheel::dust);
}

// The input fields are shared with the keyboard and touch controls, so a value set by a script
// lasts until one of those writes it. The static fields hold one value for all vehicles. speed is
// not listed, because it is worked out by a method.
void VehicleController::reflect(TypeBuilder<VehicleController>& t) {
  t.field("wheels", &VehicleController::wheels)
      .field("maxMotorForce", &VehicleController::maxMotorForce)
      .field("maxBrakeForce", &VehicleController::maxBrakeForce)
      .field("handbrakeForce", &VehicleController::handbrakeForce)
      .field("rollingResistance", &VehicleController::rollingResistance)
      .field("maxSteerAngle", &VehicleController::maxSteerAngle)
      .field("corneringGrip", &VehicleController::corneringGrip)
      .field("steerSpeed", &VehicleController::steerSpeed)
      .field("maxSpeed", &VehicleController::maxSpeed)
      .field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
      .field("throttleInput", &VehicleController::throttleInput)
      .field("brakeInput", &VehicleController::brakeInput)
      .field("handbrakeInput", &VehicleController::handbrakeInput)
      .field("steerInput", &VehicleController::steerInput)
      .field("reverse", &VehicleController::reverse)
      .field("playerInput", &VehicleController::playerInput)
      .field("engineRunning", &VehicleController::engineRunning)
      .field("keyboardInput", &VehicleController::keyboardInput)
      .field("engineSound", &VehicleController::engineSound)
      .field("engineIdlePitch", &VehicleController::engineIdlePitch)
      .field("engineTopPitch", &VehicleController::engineTopPitch)
      .field("dustSpeed", &VehicleController::dustSpeed)
      .field("screechSound", &VehicleController::screechSound)
      .field("screechVolume", &VehicleController::screechVolume)
      .field("impactSound", &VehicleController::impactSound)
      .field("impactThreshold", &VehicleController::impactThreshold)
      .field("impactFullStrength", &VehicleController::impactFullStrength)
      .field("impactCooldown", &VehicleController::impactCooldown)
      .field("reverseSound", &VehicleController::reverseSound)
      .op("killEngine", &VehicleController::killEngine)
      .op("startEngine", &VehicleController::startEngine)
      .op("setPlayerInput", &VehicleController::setPlayerInput)
      .op("setReverse", &VehicleController::setReverse)
      .op("toggleReverse", &VehicleController::toggleReverse)
      .staticField("activePlayerVehicle", &VehicleController::activePlayerVehicle)
      .staticField("mobileControlMode", &VehicleController::mobileControlMode);
}

// The two damping values are rates per second: 3 closes about 6% of the gap in a frame of 0.02 s.
void FollowCamera::reflect(TypeBuilder<FollowCamera>& t) {
  t.field("target", &FollowCamera::target)
      .field("height", &FollowCamera::height)
      .field("distance", &FollowCamera::distance)
      .field("lookAtHeight", &FollowCamera::lookAtHeight)
      .field("heightDamping", &FollowCamera::heightDamping)
      .field("rotationDamping", &FollowCamera::rotationDamping);
}

// shiftGear takes the position of a lever, not a gear number: 0.7 selects reverse and 0.3 forward.
void DashboardButton::reflect(TypeBuilder<DashboardButton>& t) {
  t.field("pressed", &DashboardButton::pressed)
      .field("onPress", &DashboardButton::onPress)
      .op("press", &DashboardButton::press)
      .op("release", &DashboardButton::release)
      .op("shiftGear", &DashboardButton::shiftGear);
}

// The references listed here are the ones checkData() reports when they are empty. tiltDeadZone
// and tiltFullLock are in degrees, the unit tiltSteering() measures the lean in.
void TouchDriving::reflect(TypeBuilder<TouchDriving>& t) {
  t.field("steeringButtons", &TouchDriving::steeringButtons)
      .field("steerLeft", &TouchDriving::steerLeft)
      .field("steerRight", &TouchDriving::steerRight)
      .field("accelerate", &TouchDriving::accelerate)
      .field("brake", &TouchDriving::brake)
      .field("steeringWheel", &TouchDriving::steeringWheel)
      .field("tiltControls", &TouchDriving::tiltControls)
      .field("tiltDeadZone", &TouchDriving::tiltDeadZone)
      .field("tiltFullLock", &TouchDriving::tiltFullLock);
}

// maxLean bounds the drawn turn on both sides, from -maxLean to maxLean degrees, so it must not be
// negative.
void TiltGauge::reflect(TypeBuilder<TiltGauge>& t) {
  t.field("phone", &TiltGauge::phone)
      .field("hint", &TiltGauge::hint)
      .field("maxLean", &TiltGauge::maxLean);
}

// speed is added after the fields from reflect(), and just when no field of that name is there, so
// it is not listed twice.
void registerVehicleTypes(TypeRegistry& registry) {
  TypeInfo& vehicle = registry.component<VehicleController>("VehicleController");
  // speed is computed from the chassis; scripts read it like a field.
  if (!vehicle.field("speed"))
    vehicle.fields.push_back(
        FieldInfo{"speed", "float",
                  [](void*, const Value&, RefResolver&) {
                    // Ignores its arguments and throws, so an attempt to set speed ends in an
                    // error rather than passing without effect.
                    throw DataError("field \"speed\" of VehicleController is read-only");
                  },
                  [](const void* owner) {
                    // The cast is unchecked, so owner must point to a VehicleController. Each read
                    // works the value out afresh in km/h: a velocity of (3, 0, 4) is 5 m/s and
                    // reads as 18.
                    return Value(static_cast<const VehicleController*>(owner)->speed());
                  }});
  registry.component<FollowCamera>("FollowCamera");
  registry.component<DashboardButton>("DashboardButton");
  registry.component<TouchDriving>("TouchDriving");
  registry.component<TiltGauge>("TiltGauge");
}

}  // namespace hs
