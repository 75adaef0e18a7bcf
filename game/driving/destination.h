// The other goals of a driving level: a destination reached by a tagged
// object, an end point entered below a speed limit, and the ending sequence.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

class GameManager;

class DestinationManager : public Component {
 public:
  Ref<GameManager> mGameManager;
  Ref<Rigidbody> playerRigidbody;
  Ref<GameObject> fireWorks;
  Ref<GameObject> carCamra;
  Ref<GameObject> DestinationCamra;
  // Tag of the object that counts as arriving.
  std::string Tag;

  static void reflect(TypeBuilder<DestinationManager>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void awake() override;
  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(Collision& collision) override;

  void showFireWorks();
  void stopTheTruck();
  void gameComplete();
};

class levelEndPoint : public Component {
 public:
  // The vehicle must be slower than this, in km/h.
  float busSpeed = 0;
  Ref<VehicleController> controller;
  int patientIndex = 0;
  Ref<GameObject> endScene;
  bool park = false;

  static void reflect(TypeBuilder<levelEndPoint>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void onTriggerStay(Collider& other) override;
};

class levelCompletion : public Component {
 public:
  Ref<GameObject> vehicleCamera;
  Ref<GameObject> levelEndingCamera;

  static void reflect(TypeBuilder<levelCompletion>& t);

  void checkData(std::vector<std::string>& problems) const override;

  void onEnable() override;
  void levelComplete();
};

}  // namespace hs::game
