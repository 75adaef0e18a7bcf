// The trailer hitch and the per-level dressing of the vehicle: the cargo load
// of the level and the truck's texture.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

class trailerAttached;

// On the trailer's coupling volume: the truck's "Joint_01" point entering it
// hitches the trailer.
class ZodeRedozJoint : public Component {
 public:
  // The last hitch that woke; empty once its scene has ended.
  static inline Ref<ZodeRedozJoint> instance;
  // The object carrying the trailer's ConfigurableJoint; the scenes name the object.
  Ref<GameObject> _ConfigurableJoint;
  Ref<GameObject> TruckEngine;
  Ref<trailerAttached> parent;
  bool attached = false;
  Ref<GameObject> arrow;
  // The trailer's towing pose.
  Ref<GameObject> trailerPoint;
  Ref<GameObject> trailer;
  Ref<GameObject> boundary;

  static void reflect(TypeBuilder<ZodeRedozJoint>& t);

  void awake() override;
  void onTriggerEnter(Collider& other) override;

  void hitch();

 private:
  // The ConfigurableJoint on the _ConfigurableJoint object, or nullptr.
  ConfigurableJoint* trailerJoint() const;
  // TruckEngine's body, or the active vehicle's when TruckEngine is gone.
  Rigidbody* towingBody() const;
  const GameObject* towingPose() const;
};

class trailerAttached : public Component {
 public:
  bool attached = false;
  Ref<FollowCamera> mCamera;
  // Follow-camera height and distance while towing.
  float height = 0;
  float distance = 0;

  static void reflect(TypeBuilder<trailerAttached>& t);

  void setCamera();
};

// Its children are the cargo loads, one per level index.
class cargoManager : public Component {
 public:
  static void reflect(TypeBuilder<cargoManager>& t);

  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  void activeCargo();
};

class ChangeMaterialOfTruck : public Component {
 public:
  std::vector<Ref<Texture>> Trucktextues;
  Ref<Material> TruckMaterial;

  static void reflect(TypeBuilder<ChangeMaterialOfTruck>& t);

  void awake() override;
  void checkData(std::vector<std::string>& problems) const override;
};

}  // namespace hs::game
