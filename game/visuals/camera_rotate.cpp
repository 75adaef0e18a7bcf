/*
 * Turns and places a camera around a target once a frame, after the other updates. Input changes
 * the wanted angles and the wanted distance, and the camera then closes part of the gap to them,
 * which gives the soft motion. Rotation is settled before zoomAndPlace, because the position is
 * derived from it. Init has to run first, as it supplies a target and the starting distance.
 */
#include "game/visuals/camera_rotate.h"

#include <cmath>

namespace hs::game {

namespace {

// Normalised linear blend of two rotations along the shorter way, t in 0…1.
Quat blend(Quat from, Quat to, float t) {
  t = clamp01(t);
  // A quaternion and its negative describe the same rotation. A negative dot product means the
  // blend would take the long way round, so one end is flipped.
  if (dot(from, to) < 0) to = Quat{-to.x, -to.y, -to.z, -to.w};
  Quat mixed{lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t),
             lerp(from.w, to.w, t)};
  // Blending component by component shortens the quaternion; a rotation needs unit length.
  return mixed.normalized();
}

}  // namespace

void CameraRotate::reflect(TypeBuilder<CameraRotate>& t) {
  t.field("targetObject", &CameraRotate::targetObject)
      .field("targetOffset", &CameraRotate::targetOffset)
      .field("averageDistance", &CameraRotate::averageDistance)
      .field("maxDistance", &CameraRotate::maxDistance)
      .field("minDistance", &CameraRotate::minDistance)
      .field("xSpeed", &CameraRotate::xSpeed)
      .field("ySpeed", &CameraRotate::ySpeed)
      .field("yMinLimit", &CameraRotate::yMinLimit)
      .field("yMaxLimit", &CameraRotate::yMaxLimit)
      .field("zoomSpeed", &CameraRotate::zoomSpeed)
      .field("panSpeed", &CameraRotate::panSpeed)
      .field("zoomDampening", &CameraRotate::zoomDampening)
      .field("rotateOnOff", &CameraRotate::rotateOnOff)
      .field("xDeg", &CameraRotate::xDeg)
      .field("yDeg", &CameraRotate::yDeg)
      .field("currentDistance", &CameraRotate::currentDistance)
      .field("desiredDistance", &CameraRotate::desiredDistance)
      .field("currentRotation", &CameraRotate::currentRotation)
      .field("desiredRotation", &CameraRotate::desiredRotation)
      .field("rotation", &CameraRotate::rotation)
      .field("position", &CameraRotate::position)
      .field("idleTimer", &CameraRotate::idleTimer)
      .field("idleSmooth", &CameraRotate::idleSmooth);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
  // One turn is removed at most: 400 becomes 40, while 800 becomes 440 and is then cut to max.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return clamp(angle, min, max);
}

void CameraRotate::onEnable() {
  Init();
}

void CameraRotate::start() {
  Init();
}

void CameraRotate::Init() {
  Transform& camera = transform();
  // Init runs on enabling and again at start; the second run finds the target made by the first.
  // It lies averageDistance straight ahead, so the camera keeps its view.
  if (!targetObject) {
    GameObject& created = engine().createObject("Cam Target");
    created.transform().setPosition(camera.position() + camera.forward() * averageDistance);
    targetObject = created;
  }
  currentDistance = desiredDistance = averageDistance;
  rotation = currentRotation = desiredRotation = camera.rotation();
  xDeg = angleBetween(Vec3::right(), camera.right());
  yDeg = angleBetween(Vec3::up(), camera.up());
  position = targetObject->transform().position() -
             (rotation * Vec3::forward() * currentDistance + targetOffset);
}

void CameraRotate::lateUpdate() {
  GameObject* target = targetObject.get();
  if (!target) return;
  Input& input = engine().input();
  if (input.getMouseButton(2) && input.getKey("left alt") && input.getKey("left ctrl"))
    dragZoom();
  else if (input.getMouseButton(0) && !input.mouseButtonTakenByUi(0))
    orbit();
  else
    idleTurn();
  zoomAndPlace(target->transform().position());
}

void CameraRotate::dragZoom() {
  // The step grows with the distance, so zooming feels even near and far. With the defaults an
  // axis value of 1 at distance 5 gives 40 * 0.02 * 0.125 * 5 = 0.5. The limits are applied in
  // zoomAndPlace.
  desiredDistance -= engine().input().getAxis("Mouse Y") * kStep * static_cast<float>(zoomSpeed) *
                     0.125f * std::fabs(desiredDistance);
}

void CameraRotate::orbit() {
  Input& input = engine().input();
  xDeg += input.getAxis("Mouse X") * xSpeed * kStep;
  yDeg -= input.getAxis("Mouse Y") * ySpeed * kStep;
  turnToward(zoomDampening * kStep);
  // Restarts the idle wait and makes the next automatic turn ease in from rest.
  idleTimer = 0;
  idleSmooth = 0;
}

void CameraRotate::idleTurn() {
  idleTimer += kStep;
  if (idleTimer > rotateOnOff && rotateOnOff > 0) {
    // The ramp feeds on itself: it starts with 0.0001 a frame and speeds up until it reaches 1,
    // where the default xSpeed turns the view 0.2 degrees a frame.
    idleSmooth = clamp01(idleSmooth + (idleSmooth + kStep) * 0.005f);
    xDeg += xSpeed * 0.001f * idleSmooth;
  }
  // Runs during the wait too, so the view settles on the last angles after the button is released.
  turnToward(zoomDampening * kStep * 2);
}

void CameraRotate::turnToward(float amount) {
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  desiredRotation = Quat::euler(yDeg, xDeg, 0);
  currentRotation = transform().rotation();
  rotation = blend(currentRotation, desiredRotation, amount);
  transform().setRotation(rotation);
}

void CameraRotate::zoomAndPlace(Vec3 target) {
  desiredDistance -= engine().input().getAxis("Mouse ScrollWheel") * kStep *
                     static_cast<float>(zoomSpeed) * std::fabs(desiredDistance);
  // A minimum above zero matters here, since the zoom step is a multiple of the distance and would
  // vanish at 0.
  desiredDistance = clamp(desiredDistance, minDistance, maxDistance);
  // By default a tenth of the gap closes per frame: from 5 toward 10 the distance goes 5.5, then
  // 5.95.
  currentDistance = lerp(currentDistance, desiredDistance, zoomDampening * kStep);
  position = target - (rotation * Vec3::forward() * currentDistance + targetOffset);
  transform().setPosition(position);
}

}  // namespace hs::game
