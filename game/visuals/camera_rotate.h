// An orbit camera for showroom views: the left mouse button orbits (unless a UI
// control took the press), the wheel (or Alt+Control with the middle button)
// zooms, and after a while without input the view turns slowly by itself.
// Every step uses a fixed 0.02 per frame, so its speed follows the frame rate.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class CameraRotate : public Component {
 public:
  static constexpr float kStep = 0.02f;

  Ref<GameObject> targetObject;
  Vec3 targetOffset;
  float averageDistance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomSpeed = 40;
  float panSpeed = 0.3f;
  float zoomDampening = 5;
  // Idle time before the automatic turn; 0 or less disables it.
  float rotateOnOff = 1;
  float xDeg = 0;
  float yDeg = 0;
  float currentDistance = 0;
  float desiredDistance = 0;
  Quat currentRotation;
  Quat desiredRotation;
  Quat rotation;
  Vec3 position;
  float idleTimer = 0;
  float idleSmooth = 0;

  void onEnable() override;
  void start() override;
  void lateUpdate() override;

  static void reflect(TypeBuilder<CameraRotate>& t);

  // Wraps by one turn outside ±360, then clamps into [min, max].
  static float ClampAngle(float angle, float min, float max);

 private:
  void Init();
  void dragZoom();
  void orbit();
  void idleTurn();
  // Blends the camera's rotation toward Euler (yDeg, xDeg, 0) by `amount`.
  void turnToward(float amount);
  void zoomAndPlace(Vec3 target);
};

}  // namespace hs::game
