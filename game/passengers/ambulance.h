// Ambulance levels: the pick-up places, the patient shown on the bed and the
// vehicle's hand-rig references.
#pragma once

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

// A pick-up place: a vehicle rolling in below busSpeed stops the clock, takes
// the controls away, switches to the action camera, puts the patient on the
// bed, reveals the next place and removes this one. The sequence is ended by
// offAction.ActionOff, bound in the scene.
class amublancePark : public Component {
 public:
  // Both taken from TruckSwitchManager.instance at start.
  Ref<GameObject> actionCamera;
  Ref<GameObject> vehicleCamera;
  // Not consulted: heading and distance are only logged.
  float minimumParkingOffset = 0;
  float maximumParkingOffset = 0;
  float minimumDistance = 0;
  // The vehicle counts as stopped strictly below this speed (km/h).
  float busSpeed = 0;
  // Of the object last seen in the volume.
  Ref<VehicleController> controller;
  Ref<GameObject> nextParkPlace;
  Ref<GameObject> hideThem;
  // The patient figure shown on the bed.
  int patientIndex = 0;
  bool park = false;

  static void reflect(TypeBuilder<amublancePark>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void start() override;
  void onTriggerStay(Collider& other) override;

 private:
  void logApproach(const Transform& vehicle);
  void pickUp(VehicleController& vehicle);
  void putPatientOnBed();
};

// On child 1 of the ambulance's bed: shows child patientIndex of its own
// object once, when it first becomes active.
class activePatients : public Component {
 public:
  int patientIndex = 0;

  static void reflect(TypeBuilder<activePatients>& t);

  void start() override;
};

// The driver-hands rig of a vehicle; the hands are posed by its animation.
class hands : public Component {
 public:
  static void reflect(TypeBuilder<hands>&) {}
};

// References of a vehicle's driver rig; no behaviour of its own.
class myHandController : public Component {
 public:
  Ref<VehicleController> vehicleController;
  Ref<hands> hannds;
  Ref<GameObject> steering;

  static void reflect(TypeBuilder<myHandController>& t);
};

}  // namespace hs::game
