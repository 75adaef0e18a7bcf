// The parking bay: two volumes that the truck and its hitched trailer must
// occupy at once; an uninterrupted hold counts 3, 2, 1 down and completes
// the level once.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

class ParkingManager : public Component {
 public:
  bool t1 = false;
  bool t2 = false;
  Ref<GameObject> FinishMenu;
  Ref<GameObject> TimerCountMen;
  Ref<Text> CountDownText;
  // The active vehicle's controller, found 2 s after start.
  Ref<VehicleController> Controller;
  // The bay was held in the last frame.
  bool isFinish = false;
  // The detector is done; the per-frame step stops.
  bool FinisheD = false;
  // The finishing steps of the hold routine have run.
  bool Score = false;
  bool canLoadinnn = true;
  // Game time at which the hold count reaches 0.
  float endTime = 0;
  Ref<MeshRenderer> ParkRenderer;
  bool timeLimit = false;
  bool VehcleParked = false;
  Ref<GameObject> vehicleCanvas;

  static void reflect(TypeBuilder<ParkingManager>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void start() override;
  void update() override;

  void findTruck();
  void kinemate();
  // Completes the level unless the bay already did.
  void complete();

 private:
  Routine findVehicleCanvas();
  Routine CheckTimeToFinisheD(int hold);
  // First held frame: freeze after 1 s, complete after 4 s, run the hold routine.
  void beginHold();
  // Left the bay before completing: the hold's freeze and completion are cancelled.
  void cancelHold();
  void holdStep();
  void waitStep();
  Rigidbody* vehicleBody() const;
  float now() const;

  int hold_ = 0;
  std::optional<float> massBeforeHold_;
  bool frozeVehicle_ = false;
};

// One half of the bay: drives t1 or t2 of its ParkingManager.
class ParkingTrigger : public Component {
 public:
  int tNum = 1;
  // Shown while a vehicle is in the bay without a hitched trailer.
  Ref<Text> warning;
  Ref<ParkingManager> tManager;

  static void reflect(TypeBuilder<ParkingTrigger>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void setOccupied(bool occupied);
};

}  // namespace hs::game
