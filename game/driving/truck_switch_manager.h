// Vehicle switching: keeps the vehicle chosen on the vehicle screen, destroys
// the other five slots, points the vehicle package, the follow camera and the
// minimap at it, and switches the on-screen control mode.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/minimap.h"
#include "platform/vehicle.h"

namespace hs::game {

class TruckSwitchManager : public Component {
 public:
  static inline Ref<TruckSwitchManager> instance;
  // The vehicle slot 0–5; lives for the process, not stored.
  static inline int SELECTED_TRUCK = 0;
  Ref<GameObject> currentTruck;
  int whichPlayer = 0;
  Ref<FollowCamera> CarCam;
  // Child 5 of the active vehicle.
  Ref<GameObject> actionCamera;
  // Child 4 of the active vehicle (the ambulance's patient bed).
  Ref<GameObject> currentBed;
  Ref<Minimap> map;
  Ref<Minimap> target;
  Ref<MinimapCompass> compassTaget;
  // Highlights of the control-mode buttons: 0 buttons, 1 steering wheel, 2 tilt.
  std::vector<Ref<Outline>> allOutLIne;
  Ref<GameObject> p1, p2, p3, p4, p5, p6;
  bool testing = false;

  static void reflect(TypeBuilder<TruckSwitchManager>& t);

  void awake() override;
  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Slot 0–5 becomes the active vehicle; any other value changes nothing.
  void switchManager(int levelNumber);
  void nowInP1();
  void nowInP2();
  void nowInP3();
  void nowInP4();
  void nowInP5();
  void nowInP6();
  void activatetruck();
  void useBTNnow();
  void useStreeingNow();
  void useTiltNow();

 private:
  std::array<Ref<GameObject>*, 6> slots();
  void makeActive(std::size_t slot);
  // Sets the package's control mode and lights only outline `highlighted`.
  void useControlMode(int mode, std::size_t highlighted);
};

}  // namespace hs::game
