// Physics behind the engine boundary: rigid bodies, colliders, triggers, a
// configurable joint and ray casts, simulated by Bullet. No Bullet type is
// visible here. The frame loop steps the world once per fixed step, after
// fixedUpdate; trigger and collision callbacks follow each step.
//
// Bodies: a Rigidbody makes its object simulated (or kinematic). Its colliders
// are the solid colliders on its object and on descendants without a
// Rigidbody of their own, read when they are enabled. A collider without a
// Rigidbody is static; once code moves its object it acts as kinematic.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/engine/object.h"
#include "platform/engine/reflection.h"

namespace hs {

class Engine;
class Rigidbody;

namespace physics_detail {
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
}  // namespace physics_detail

// Base of the collider shapes; the argument of the trigger callbacks.
class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center;
  bool isTrigger = false;

  // The Rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  physics_detail::ColliderRecord* record_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 size = Vec3::one();
  static void reflect(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  static void reflect(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  // End to end, caps included.
  float height = 2.0f;
  // Axis of the capsule: 0 x, 1 y, 2 z.
  int direction = 1;
  static void reflect(TypeBuilder<CapsuleCollider>& t);
};

// A simulated body. Fields may be written at any time; changes reach Bullet
// before the next step. velocity and angularVelocity (degrees per second) are
// written back after each step.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1;
  // Linear and angular drag per second (0: none).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved only by code; pushes simulated bodies, is not pushed.
  bool isKinematic = false;
  Vec3 velocity;
  Vec3 angularVelocity;
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

  // Force in newtons applied during the next step.
  void addForce(Vec3 force) { pendingForce_ += force; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Rigidbody>& t);

 private:
  friend class Physics;
  friend struct physics_detail::BodyRecord;
  physics_detail::BodyRecord* record_ = nullptr;
  Vec3 pendingForce_;
};

// A contact reported to onCollisionEnter, seen from the receiving object.
struct Collision {
  Collider* collider = nullptr;  // the other collider (nullptr for a raised collision without one)
  GameObject* gameObject = nullptr;  // the other object
  Rigidbody* rigidbody = nullptr;    // the other body, if any
  Vec3 relativeVelocity;             // other's velocity minus own, at the contact
  Vec3 point;                        // world contact point
  // Newton-seconds the contact's points pushed the bodies apart with in the step it began
  // (0 for a raised collision): how hard the hit was.
  float impulse = 0;
};

enum class JointMotion { Locked, Limited, Free };
std::span<const EnumEntry> enumEntries(JointMotion);

// Ties this object's Rigidbody to `connectedBody` (or, when empty, to the
// world) at `anchor`. The relative pose at the moment of connection is the
// rest pose; each axis is locked, limited or free. Changing connectedBody at
// run time reconnects before the next step.
class ConfigurableJoint : public Component {
 public:
  ~ConfigurableJoint() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor;  // in this object's space
  // When true, connectedAnchor is taken from the current pose on connection.
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor;  // in the connected body's space
  JointMotion xMotion = JointMotion::Locked;
  JointMotion yMotion = JointMotion::Locked;
  JointMotion zMotion = JointMotion::Locked;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  float linearLimit = 0;  // metres either side, for Limited linear axes
  float lowAngularXLimit = -45, highAngularXLimit = 45;  // degrees
  float angularYLimit = 45, angularZLimit = 45;          // degrees either side
  // Force in newtons above which the joint breaks for good.
  float breakForce = 3.0e38f;
  // Whether the two bodies collide with each other.
  bool enableCollision = false;
  // Set when the joint has broken.
  bool broken = false;

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<ConfigurableJoint>& t);

 private:
  friend class Physics;
  physics_detail::JointRecord* record_ = nullptr;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Syncs transforms in, simulates one fixed step, writes bodies back and
  // delivers trigger and collision callbacks.
  void step(float seconds);

  // Closest collider along a ray; triggers are skipped unless asked for, and so are the
  // colliders of `ignore` and its children (a shooter's own, the ray starting inside them).
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    bool hitTriggers = false, const GameObject* ignore = nullptr);

  // The part of `motion` a sphere of `radius` centred at `from` can make among
  // the solid colliders that have no Rigidbody (ground, walls, buildings): up
  // to the first one it meets, then sliding along it. Bodies and triggers are
  // passed through; a contact the motion leaves does not hold it.
  Vec3 slide(Vec3 from, float radius, Vec3 motion);

  // Scripted contacts (scenario runner). A scripted overlap enters at the next
  // step, stays every step and exits at the step after scriptTriggerExit.
  void scriptTriggerEnter(Collider& mover, Collider& volume);
  void scriptTriggerExit(Collider& mover, Collider& volume);
  // onCollisionEnter on both objects, delivered in the next step.
  void raiseCollision(GameObject& a, GameObject& b);

  // World gravity in m/s².
  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  // Engine-side registration, called by the components' onEnable/onDisable.
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(ConfigurableJoint& joint);
  void remove(ConfigurableJoint& joint);

  // Backend access for the platform packages (vehicle); opaque to game code.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hs
