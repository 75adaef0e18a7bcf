/*
 * Lists the fields of the colliders, the rigidbody and the joint by name, so that loaded data can
 * set them and code can read them back. The first registration of a type in registerPhysicsTypes
 * runs its reflect function, which stores a decoder and an encoder per field. These access the
 * members directly, so nothing here talks to Bullet. The record pointers and the pending force
 * stay out of the tables.
 */
#include "platform/engine/builtin.h"
#include "platform/engine/physics.h"

namespace hs {

namespace {

// An enumerator without a row here would be refused by name and encoded as a bare number.
constexpr EnumEntry kJointMotions[] = {
    {"Locked", static_cast<int>(JointMotion::Locked)},
    {"Limited", static_cast<int>(JointMotion::Limited)},
    {"Free", static_cast<int>(JointMotion::Free)},
};

// field() accepts members of Collider because T derives from it; the stored closures cast the
// owner to T first.
template <class T>
void colliderFields(TypeBuilder<T>& t) {
  t.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
}

}  // namespace

// The argument only selects the overload. Codec relies on argument-dependent lookup, so this must
// stay in JointMotion's namespace.
std::span<const EnumEntry> enumEntries(JointMotion) {
  return kJointMotions;
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
  colliderFields(t);
  t.field("size", &BoxCollider::size);
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
  colliderFields(t);
  t.field("radius", &SphereCollider::radius);
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
  colliderFields(t);
  t.field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("velocity", &Rigidbody::velocity)
      .field("angularVelocity", &Rigidbody::angularVelocity)
      .field("freezePositionX", &Rigidbody::freezePositionX)
      .field("freezePositionY", &Rigidbody::freezePositionY)
      .field("freezePositionZ", &Rigidbody::freezePositionZ)
      .field("freezeRotationX", &Rigidbody::freezeRotationX)
      .field("freezeRotationY", &Rigidbody::freezeRotationY)
      .field("freezeRotationZ", &Rigidbody::freezeRotationZ);
}

void ConfigurableJoint::reflect(TypeBuilder<ConfigurableJoint>& t) {
  // Resolved through the RefResolver: a plain object id picks the first Rigidbody on that object,
  // and null leaves the joint tied to the world.
  t.field("connectedBody", &ConfigurableJoint::connectedBody)
      .field("anchor", &ConfigurableJoint::anchor)
      .field("autoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor)
      .field("connectedAnchor", &ConfigurableJoint::connectedAnchor)
      .field("xMotion", &ConfigurableJoint::xMotion)
      .field("yMotion", &ConfigurableJoint::yMotion)
      .field("zMotion", &ConfigurableJoint::zMotion)
      .field("angularXMotion", &ConfigurableJoint::angularXMotion)
      .field("angularYMotion", &ConfigurableJoint::angularYMotion)
      .field("angularZMotion", &ConfigurableJoint::angularZMotion)
      .field("linearLimit", &ConfigurableJoint::linearLimit)
      .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
      .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
      .field("angularYLimit", &ConfigurableJoint::angularYLimit)
      .field("angularZLimit", &ConfigurableJoint::angularZLimit)
      .field("breakForce", &ConfigurableJoint::breakForce)
      .field("enableCollision", &ConfigurableJoint::enableCollision)
      .field("broken", &ConfigurableJoint::broken);
}

void registerPhysicsTypes(TypeRegistry& registry) {
  // A reference's "component" entry is looked up by these names, so renaming one breaks data that
  // uses it.
  registry.component<BoxCollider>("BoxCollider");
  registry.component<SphereCollider>("SphereCollider");
  registry.component<CapsuleCollider>("CapsuleCollider");
  registry.component<Rigidbody>("Rigidbody");
  registry.component<ConfigurableJoint>("ConfigurableJoint");
}

}  // namespace hs
