// Bus levels: the stops, the doors with their button, and the button's relay.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

class manController;

// A bus stop. A bus that stays in the volume with its heading strictly inside
// the window and its speed strictly below busSpeed parks: the controls go, the
// action camera comes, the door button shows. Once everybody who boards here
// sits and everybody who leaves here is counted out, the button shows again.
class parkManager : public Component {
 public:
  // The last stop: closing the doors here completes the level.
  bool completeCheckPoint = false;
  // Child 5 of the current vehicle, one second after start.
  Ref<GameObject> actionCamera;
  Ref<GameObject> vehicleCamera;
  // Heading window in degrees; both bounds excluded.
  float minimumParkingOffset = 0;
  float maximumParkingOffset = 0;
  float minimumDistance = 0;
  // The bus counts as stopped strictly below this speed (km/h).
  float busSpeed = 0;
  Ref<GameObject> gateButton;
  // Of the object last seen in the volume.
  Ref<VehicleController> controller;
  // Who boards here, and how many of them have still to sit down.
  std::vector<Ref<manController>> myallPassanger;
  int myPassanger = 0;
  // How many leave here, and how many have been counted out.
  int myDropPassanger = 0;
  int drops = 0;
  // Whether the doors were open when the bus parked.
  bool test = false;
  // Who leaves here (objects carrying a manController).
  std::vector<Ref<GameObject>> dropMyPassangerPlz;
  bool park = false;
  // The leaving passengers have been sent off.
  bool leaveall = false;
  // Shown when the bus leaves this stop.
  Ref<GameObject> activeNext;

  static void reflect(TypeBuilder<parkManager>& t);

  void start() override;
  void onTriggerStay(Collider& other) override;
  void checkData(std::vector<std::string>& problems) const override;

  // Sets everybody who boards here walking.
  void moveAllPassangers();
  // Shows the door button once nobody has still to sit or to be counted out.
  void activeBus();
  // Takes the bus's action camera, for this stop and for the doors.
  void getActionCaamera();

 private:
  bool headingInWindow(const VehicleController& vehicle) const;
  void parkBus(VehicleController& vehicle);
  void sendLeavingPassengers();
};

// The bus doors, one per scene; the first instance stays.
class gateManager : public Component {
 public:
  static inline Ref<gateManager> instance;
  // The stop where the bus is parked.
  Ref<parkManager> currentPoint;
  Ref<GameObject> vehicleCamera;
  Ref<GameObject> actionCamera;
  Ref<GameObject> gateButton;
  // Bool parameters "open" and "close".
  // Empty: the active vehicle's "BackDoor" and "FrontDoor" animators.
  Ref<Animator> backGateAnim;
  Ref<Animator> frontGateAnim;
  bool open = false;
  // Door-button pictures: 0 while the doors are open, 1 while closed.
  std::vector<Ref<Texture>> sprte;
  Ref<Image> gateImage;
  bool door = false;

  static void reflect(TypeBuilder<gateManager>& t);

  void awake() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Opens closed doors, closes open ones.
  void press();
  void openGate();
  void closeGate();
  // Hands the bus back 2 s after the doors close.
  void pressForBusControl();
  void activeBusNow();
  void levelComplete();

 private:
  void animateDoors(bool opening);
  Animator* doorAnimator(const Ref<Animator>& authored, std::string_view name) const;
  void showSprite(int index);
};

// The door button's target: relays a press to the doors.
class busFinderIncomplete : public Component {
 public:
  // The last one that woke.
  static inline Ref<busFinderIncomplete> instance;
  Ref<gateManager> mGateManager;

  static void reflect(TypeBuilder<busFinderIncomplete>& t);

  void awake() override;

  void pressMe();
};

}  // namespace hs::game
