// The driving game's vehicle-selection screen: a ring of vehicles, bought with
// cash or driven when owned.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// One vehicle of the shop ring. `Name` is also its ownership key in the store.
struct Vehicle {
  Ref<GameObject> CarObject;
  std::string Name;
  int price = 0;
  // Derived from the store: true while the vehicle is not owned.
  bool isLocked = false;
  float speed = 0;
  float power = 0;
  float handeling = 0;

  static void reflect(TypeBuilder<Vehicle>& t) {
    t.field("CarObject", &Vehicle::CarObject)
        .field("Name", &Vehicle::Name)
        .field("price", &Vehicle::price)
        .field("isLocked", &Vehicle::isLocked)
        .field("speed", &Vehicle::speed)
        .field("power", &Vehicle::power)
        .field("handeling", &Vehicle::handeling);
  }
};

class vehicleLockManager : public Component {
 public:
  Ref<GameObject> outOfCash;
  Ref<GameObject> truckHolder;
  Ref<GameObject> loading;
  Ref<Text> plyerCash;
  Ref<Text> priceText;
  Ref<Text> name;
  Ref<GameObject> buyBTN;
  Ref<GameObject> playBTN;
  Ref<GameObject> priceTextHolder;
  Ref<Slider> speedSlider;
  Ref<Slider> powerSlider;
  Ref<Slider> handlingSlider;
  std::vector<Vehicle> cars;
  int index = 0;
  int currentCarPrice = 0;

  void awake() override;
  void start() override;
  void update() override;
  // Reports vehicles whose Name is another key of the game or another vehicle's Name.
  void checkData(std::vector<std::string>& problems) const override;

  void checkforCarLock();
  void changeDiscription(int number);
  void done();
  void moveLeft();
  void moveRight();
  void buyVehicle();
  void ShowOutOfCash();
  void backToSelection();
  void showRewaredVideo();
  void playGame();
  void backToMain();

  static void reflect(TypeBuilder<vehicleLockManager>& t);

 private:
  void showVehicle(const Vehicle& car);
  int lastSlot() const { return static_cast<int>(cars.size()) - 1; }
};

}  // namespace hs::game
