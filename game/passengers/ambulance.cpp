/*
 * Runs an ambulance pick-up place as a one-time sequence. While a vehicle stays in the trigger,
 * the place logs its approach and waits for it to slow down; then it pauses the timer, takes the
 * controls, swaps the cameras, puts the patient on the bed, shows the next place and destroys
 * itself. The cameras and the bed come from TruckSwitchManager. The chosen patient travels as
 * patientIndex from the place to activePatients, whose start shows the matching figure.
 */
#include "game/passengers/ambulance.h"

#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/time_manager.h"
#include "game/driving/truck_switch_manager.h"
#include "game/driving/vehicle_lookup.h"
#include "game/passengers/mission_helpers.h"
#include "platform/minimap.h"

namespace hs::game {

namespace {
// The bed's child that carries the patient figures.
constexpr int kPatientsChild = 1;
}  // namespace

void amublancePark::reflect(TypeBuilder<amublancePark>& t) {
  t.field("actionCamera", &amublancePark::actionCamera)
      .field("vehicleCamera", &amublancePark::vehicleCamera)
      .field("minimumParkingOffset", &amublancePark::minimumParkingOffset)
      .field("maximumParkingOffset", &amublancePark::maximumParkingOffset)
      .field("minimumDistance", &amublancePark::minimumDistance)
      .field("busSpeed", &amublancePark::busSpeed)
      .field("controller", &amublancePark::controller)
      .field("nextParkPlace", &amublancePark::nextParkPlace)
      .field("hideThem", &amublancePark::hideThem)
      .field("patientIndex", &amublancePark::patientIndex)
      .field("park", &amublancePark::park);
}

// Without a TruckSwitchManager both camera fields keep what the scene gave them, and without a
// CarCam just vehicleCamera does.
void amublancePark::start() {
  const auto* switcher = TruckSwitchManager::instance.get();
  if (!switcher) return;
  actionCamera = switcher->actionCamera;
  if (auto* camera = switcher->CarCam.get()) vehicleCamera = &camera->gameObject();
}

// The vehicle is looked up anew on each call, so controller becomes null when the collider belongs
// to no vehicle.
void amublancePark::onTriggerStay(Collider& other) {
  controller = vehicleOf(other);
  VehicleController* vehicle = controller.get();
  if (!vehicle) return;
  logApproach(vehicle->transform());
  // The comparison is strict: with busSpeed 5, a vehicle at 5 keeps waiting and one at 4.9 is
  // picked up. Once park is set, later calls stop here, so the sequence starts once.
  if (vehicle->speed() >= busSpeed || park) return;
  pickUp(*vehicle);
}

void amublancePark::logApproach(const Transform& vehicle) {
  const float angle = angleBetween(vehicle.forward(), transform().forward());
  const float apart = distance(vehicle.position(), transform().position());
  engine().log().info("angle" + floatText(angle));
  engine().log().info("distance" + floatText(apart));
}

void amublancePark::pickUp(VehicleController& vehicle) {
  TimeManager::isTimerPaused = true;
  destroyNamed(engine(), kMinimapItemName);
  park = true;
  setShown(hideThem, false);
  vehicle.setPlayerInput(false);
  setShown(vehicleCamera, false);
  setShown(actionCamera, true);
  if (auto* marking = getComponent<MeshRenderer>()) marking->setEnabled(false);
  putPatientOnBed();
  // The next place has to be shown before this object is destroyed, since the reference to it
  // lives here.
  setShown(nextParkPlace, true);
  engine().destroy(gameObject());
}

void amublancePark::putPatientOnBed() {
  const auto* switcher = TruckSwitchManager::instance.get();
  GameObject* bed = switcher ? switcher->currentBed.get() : nullptr;
  if (!bed) return;
  // The index must be written before the bed is activated, because activePatients reads it once,
  // in start. Set afterwards, it could come too late and the figure of the old index would show.
  if (GameObject* patients = childAt(bed, kPatientsChild))
    if (auto* display = patients->getComponent<activePatients>())
      display->patientIndex = patientIndex;
  bed->setActive(true);
}

void activePatients::reflect(TypeBuilder<activePatients>& t) {
  t.field("patientIndex", &activePatients::patientIndex);
}

// With patientIndex 2 the third child is shown. An index without a child shows nobody, as childAt
// then gives null.
void activePatients::start() {
  if (GameObject* patient = childAt(&gameObject(), patientIndex)) patient->setActive(true);
}

void myHandController::reflect(TypeBuilder<myHandController>& t) {
  t.field("vehicleController", &myHandController::vehicleController)
      .field("hannds", &myHandController::hannds)
      .field("steering", &myHandController::steering);
}

void amublancePark::checkData(std::vector<std::string>& problems) const {
  reportUnset("nextParkPlace", nextParkPlace, problems);
  reportUnset("hideThem", hideThem, problems);
}

}  // namespace hs::game
