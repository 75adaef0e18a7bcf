/*
 * Mirrors colliders, rigidbodies and joints into a Bullet world, steps it, and turns the results
 * into transforms, velocities and component callbacks. Enabling or disabling a component adds or
 * drops a record and marks the composition dirty; the Bullet objects themselves are made later,
 * when a step or query syncs the world. Records keep the last values exchanged with Bullet, which
 * is how field and transform writes by code are told apart from the simulation's own results. A
 * step syncs in, applies forces, simulates, writes poses back, and only then compares touching
 * pairs with those of the previous step. Callbacks run last and may destroy or disable objects, so
 * they work from checked references.
 */
#include "platform/engine/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/physics_backend.h"
#include "platform/engine/runtime.h"

namespace hs {

namespace {

btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion toBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
Quat fromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
// Carries rotation and position only. Scale goes into the shapes and offsets instead, because a
// Bullet transform is meant to be rigid.
btTransform worldPose(const Transform& t) {
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// Mirrored objects have negative scale; extents built from it must still be positive.
Vec3 absolute(Vec3 v) {
  return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
float largest(Vec3 v) {
  return std::max({v.x, v.y, v.z});
}

// Unity-style drag per second to Bullet's damping fraction.
btScalar dampingOf(float drag) {
  // Bullet keeps (1 - damping) of the velocity per second, so this leaves exp(-drag) after one
  // second. Drag 1 gives damping 0.632 and keeps about 37 %; zero or negative drag gives no
  // damping.
  return drag > 0 ? 1 - std::exp(-drag) : 0;
}

// Static colliders have not been moved since they were registered, Kinematic ones are moved by
// code, Dynamic ones by the simulation. The pair filter and the contact pass both decide by this
// value.
enum class Motion { Static, Kinematic, Dynamic };

// Stored as the Bullet object's user index to say which record type its user pointer holds. The
// casts below rely on the two being set together.
enum UserKind : int { kBodyObject = 1, kColliderObject = 2 };

}  // namespace

namespace physics_detail {

struct BodyRecord;

// A collider is in one of three states once composed: a part of its owner's compound (owner, no
// object), a trigger that follows a body (owner and object), or on its own (object, no owner).
struct ColliderRecord {
  Collider* collider = nullptr;
  // Identity used in pair keys. It is never reused, so a collider that is disabled and enabled
  // again counts as a new one.
  std::uint64_t serial = 0;
  // The compound only points at this shape, so the record has to outlive its place in the
  // compound.
  std::unique_ptr<btCollisionShape> shape;
  btTransform offset = btTransform::getIdentity();  // collider frame in its object's frame
  // Standalone Bullet object (triggers, colliders without a body); null when
  // the collider is part of its owner's compound.
  std::unique_ptr<btRigidBody> object;
  BodyRecord* owner = nullptr;
  int childIndex = -1;
  // Set at the first transform change after creation and not cleared again for this record; from
  // then on the collider counts as kinematic.
  bool movedByCode = false;
  // Transform version last copied to Bullet; a different one means the object has moved since.
  std::uint64_t seenVersion = 0;

  Motion motion() const;
};

// Ties a Rigidbody to its Bullet body and remembers what was last exchanged in either direction.
struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  // Changes whenever a Bullet body is created. Joints compare it as well as the pointer, since a
  // new record could sit at a freed record's address.
  std::uint64_t generation = 0;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  // In the same order as the compound's children, so a child index from Bullet can be used
  // directly as an index here.
  std::vector<ColliderRecord*> parts;
  // Also updated after write-back, so that the simulation's own moves are not taken for moves by
  // code.
  std::uint64_t seenVersion = 0;
  // What Bullet currently holds, to notice field writes by code.
  float mass = -1;
  bool kinematic = false;
  bool useGravity = true;
  float drag = -1, angularDrag = -1;
  // Six bits are used, so the starting 0xff matches no real combination and the first push always
  // sets the factors.
  std::uint8_t freeze = 0xff;
  Vec3 velocity, angularVelocity;

  Motion motion() const { return rigidbody->isKinematic ? Motion::Kinematic : Motion::Dynamic; }
};

// Sits below BodyRecord because it needs that type complete. An owned collider takes its body's
// motion, even when it is a standalone trigger.
Motion ColliderRecord::motion() const {
  if (owner) return owner->motion();
  return movedByCode ? Motion::Kinematic : Motion::Static;
}

// The body pointers and generations describe what the constraint was built from; when they no
// longer match, it is rebuilt. The constraint is null while the joint's own object has no
// registered body, and after a break.
struct JointRecord {
  ConfigurableJoint* joint = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  BodyRecord* bodyA = nullptr;
  BodyRecord* bodyB = nullptr;
  std::uint64_t generationA = 0, generationB = 0;
};

}  // namespace physics_detail

using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::JointRecord;

namespace {

Motion motionOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject)
    return static_cast<const BodyRecord*>(object.getUserPointer())->motion();
  return static_cast<const ColliderRecord*>(object.getUserPointer())->motion();
}

// Null for a collider without a body. A trigger under a body has its own Bullet object but still
// reports that body here.
const BodyRecord* ownerOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject)
    return static_cast<const BodyRecord*>(object.getUserPointer());
  return static_cast<const ColliderRecord*>(object.getUserPointer())->owner;
}

// The flag marks triggers only: they are kept out of compounds, so a body's own object does not
// carry it.
bool isTriggerObject(const btCollisionObject& object) {
  return object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// Which pairs the broadphase keeps: nothing between parts of one body, nothing
// between two static colliders, solid contacts only with a simulated body.
struct PairFilter : btOverlapFilterCallback {
  // The broadphase asks this when two boxes start to overlap and then keeps the answer. An object
  // whose motion or flags change must therefore be removed and added again.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
    const BodyRecord* ownerA = ownerOf(a);
    // Two colliders without a body both have a null owner and must not count as parts of one body,
    // hence the first test.
    if (ownerA && ownerA == ownerOf(b)) return false;
    Motion ma = motionOf(a), mb = motionOf(b);
    if (ma == Motion::Static && mb == Motion::Static) return false;
    // Comes before the dynamic test so that a kinematic mover still registers in a static trigger.
    if (isTriggerObject(a) || isTriggerObject(b)) return true;
    return ma == Motion::Dynamic || mb == Motion::Dynamic;
  }
};

// Colliders of a contact point: a body's compound child index names the part.
Collider* colliderAt(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == kColliderObject)
    return static_cast<const ColliderRecord*>(object.getUserPointer())->collider;
  const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
  // Bullet reports -1 when it has no child index, so callers must expect null.
  if (childIndex < 0 || childIndex >= static_cast<int>(body->parts.size())) return nullptr;
  return body->parts[static_cast<std::size_t>(childIndex)]->collider;
}

// Closest ray hit that can pass through triggers and through one object's whole subtree, and that
// remembers which compound child was hit.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
  ClosestHit(const btVector3& from, const btVector3& to, bool hitTriggers, const GameObject* ignore)
      : ClosestRayResultCallback(from, to), hitTriggers_(hitTriggers), ignore_(ignore) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (hitTriggers_ || !isTriggerObject(*object)) &&
           ClosestRayResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // For a compound Bullet puts the child index in the triangle field; a plain shape has no shape
    // info.
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    if (ignore_) {
      const Collider* collider = colliderAt(*result.m_collisionObject, child);
      // Returning the closest fraction unchanged leaves the search as it was, so the ray goes on
      // through the ignored object. This has to be tested per part, since only the child index
      // tells which collider was hit.
      if (collider && collider->gameObject().isWithin(*ignore_)) return m_closestHitFraction;
    }
    // Stored together with the accepted hit, so it belongs to the closest object when the test
    // ends.
    childIndex = child;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }

  int childIndex = -1;

 private:
  bool hitTriggers_;
  const GameObject* ignore_;
};

// The first solid collider without a Rigidbody that a swept shape meets, when
// the sweep goes into it (not out of a contact).
struct ClosestStaticSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestStaticSweep(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Objects with an owner are left out whether their body is simulated or kinematic; only
    // free-standing solid colliders stop the sweep.
    return !isTriggerObject(*object) && !ownerOf(*object) &&
           ClosestConvexResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    // Bullet hands the normal over in either space; the comparison with the sweep below needs it
    // in world space.
    btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A normal along or across the motion means the shape is leaving or grazing the surface.
    // Counting that as a hit would hold a sphere that starts in contact in place.
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

// A slide is swept again along what it meets at most this often.
constexpr int kSlidePasses = 3;
// Gap kept to a collider the slide stops at, metres.
constexpr float kSlideSkin = 0.01f;

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// One touching pair in a step. Place and relative velocity come from the first touching point
// found.
struct Contact {
  Ref<Collider> a, b;
  Vec3 point;
  Vec3 relativeVelocity;  // b's minus a's
  float impulse = 0;      // summed over the pair's touching points
};

enum class Callback { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

// Calls are collected for the whole step before any is made, so a callback cannot disturb the
// comparison of pairs. The references are tested again at delivery.
struct PendingCall {
  Callback kind;
  Ref<Collider> self, other;
  Vec3 point, relativeVelocity;  // seen from self
  float impulse = 0;
};

// The objects told about a collider's contacts: its own, and its body's when
// the body sits on an ancestor.
std::vector<GameObject*> receiversOf(Collider& collider) {
  std::vector<GameObject*> receivers{&collider.gameObject()};
  // A body on the collider's own object is not added again, or its components would be called
  // twice.
  if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != receivers[0])
    receivers.push_back(&body->gameObject());
  return receivers;
}

// A callback may add, remove or destroy components, so delivery walks this copy and not the live
// list.
std::vector<Ref<Component>> snapshotComponents(const GameObject& object) {
  std::vector<Ref<Component>> components;
  components.reserve(object.components().size());
  for (const auto& component : object.components())
    components.emplace_back(component.get());
  return components;
}

}  // namespace

struct Physics::Impl {
  // The filter is installed before anything is added, because pairs are judged as objects enter
  // the world.
  explicit Impl(Engine& engine) : engine(engine) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity({0, -9.81f, 0});
  }

  // Constraints refer to bodies, so they go first. Everything leaves the world while the records
  // that own the Bullet objects still exist.
  ~Impl() {
    for (auto& joint : joints)
      detachJoint(*joint);
    for (auto& body : bodies)
      if (body->body) world.removeRigidBody(body->body.get());
    for (auto& collider : colliders)
      if (collider->object) world.removeRigidBody(collider->object.get());
  }

  Engine& engine;
  // The order of these members matters: the world is built from pointers to the ones before it
  // and, being declared later, is destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  // Held by pointer because components and Bullet user pointers keep the record addresses, which
  // must not change when a vector grows.
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<JointRecord>> joints;
  std::uint64_t nextSerial = 1;
  std::uint64_t nextGeneration = 1;
  // Set when a collider or body comes or goes. The work waits for the next sync, so enabling many
  // objects at once costs one pass.
  bool compositionDirty = false;

  // Pairs touching at the end of the last step, against which the next step is compared.
  std::map<PairKey, Contact> triggerPairs, contactPairs;
  // Overlaps declared by scripts; they last until they are ended or one side is destroyed.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> scriptedOverlaps;
  // Collisions raised by scripts; each entry is delivered once at most and then dropped.
  std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> raisedCollisions;

  // ---- registration -------------------------------------------------------

  void addCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->serial = nextSerial++;
    collider.record_ = record.get();
    colliders.push_back(std::move(record));
    compositionDirty = true;
  }

  void removeCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    collider.record_ = nullptr;
    // Only a compound part needs this. The compound must be rebuilt without the shape before the
    // record, and the shape with it, is destroyed.
    if (BodyRecord* owner = record->owner; owner && !record->object) {
      std::erase(owner->parts, record);
      rebuildCompound(*owner);
    }
    if (record->object) world.removeRigidBody(record->object.get());
    eraseRecord(colliders, record);
    compositionDirty = true;
  }

  void addBody(Rigidbody& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    rigidbody.record_ = record.get();
    bodies.push_back(std::move(record));
    compositionDirty = true;
  }

  void removeBody(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    rigidbody.record_ = nullptr;
    // Constraints hold references to the Bullet body and must be gone before it is.
    for (auto& joint : joints)
      if (joint->bodyA == record || joint->bodyB == record) detachJoint(*joint);
    // These colliders end up with neither owner nor object, which the next recompose recognises as
    // needing a new place: another body further up, or an object of their own.
    for (auto& collider : colliders)
      if (collider->owner == record) releaseFromOwner(*collider);
    if (record->body) world.removeRigidBody(record->body.get());
    eraseRecord(bodies, record);
    compositionDirty = true;
  }

  // No Bullet constraint yet: the bodies may not exist, so the next sync connects the joint.
  void addJoint(ConfigurableJoint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint.record_ = record.get();
    joints.push_back(std::move(record));
  }

  void removeJoint(ConfigurableJoint& joint) {
    JointRecord* record = joint.record_;
    joint.record_ = nullptr;
    detachJoint(*record);
    eraseRecord(joints, record);
  }

  template <class R>
  static void eraseRecord(std::vector<std::unique_ptr<R>>& records, R* record) {
    std::erase_if(records, [record](const auto& owned) { return owned.get() == record; });
  }

  static const BodyRecord* recordOf(const Rigidbody& body) { return body.record_; }

  // ---- composition: which collider moves with which body ------------------

  static BodyRecord* bodyFor(const Collider& collider) {
    // The nearest registered body wins. A disabled Rigidbody has no record, so the search passes
    // over it and continues with the ancestors.
    for (const GameObject* object = &collider.gameObject(); object; object = object->parent())
      for (Rigidbody* body : object->getComponents<Rigidbody>())
        if (body->record_) return body->record_;
    return nullptr;
  }

  // Leaves the owner's part list alone; a caller whose collider is still in that list must take it
  // out itself.
  void releaseFromOwner(ColliderRecord& record) {
    if (record.object) world.removeRigidBody(record.object.get());
    record.object.reset();
    record.owner = nullptr;
    record.childIndex = -1;
  }

  // Gives each collider its place, then brings the bodies into line. Bodies come second so that a
  // compound is filled once, after its part list is final.
  void recompose() {
    compositionDirty = false;
    std::vector<BodyRecord*> changed;
    for (auto& record : colliders) {
      if (!record->shape) buildShape(*record);
      BodyRecord* owner = bodyFor(*record->collider);
      // Triggers stay outside the compound because the no-response flag applies to a whole Bullet
      // object, not to one child.
      bool part = owner && !record->collider->isTrigger;
      bool isPart = record->owner && !record->object;
      // Skips colliders already in the right place. The last test catches new ones: a fresh
      // collider without a body matches on owner and part, but has no object yet and must go on to
      // get one.
      if (owner == record->owner && part == isPart && (part || record->object)) continue;
      if (isPart) {
        std::erase(record->owner->parts, record.get());
        // The former owner must be rebuilt too, or its compound would keep the departed child.
        changed.push_back(record->owner);
      }
      releaseFromOwner(*record);
      record->owner = owner;
      if (part) {
        owner->parts.push_back(record.get());
        changed.push_back(owner);
      } else {
        createStandalone(*record);
      }
    }
    for (auto& body : bodies) {
      // A new body fills its compound from the current parts, so it needs no rebuild even if it is
      // in the changed list.
      if (!body->body)
        createBody(*body);
      else if (std::ranges::find(changed, body.get()) != changed.end())
        rebuildCompound(*body);
    }
  }

  void buildShape(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    Vec3 scale = absolute(collider.transform().lossyScale());
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      // Bullet takes half extents. Size (2, 1, 1) at scale (-1, 2, 1) becomes (2, 2, 1) and then
      // (1, 1, 0.5).
      record.shape =
          std::make_unique<btBoxShape>(toBt(absolute(hs::scale(box->size, scale)) * 0.5f));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
      // A sphere cannot be stretched, so the largest axis decides and the result covers the
      // others.
      record.shape = std::make_unique<btSphereShape>(std::abs(sphere->radius) * largest(scale));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
      // Directions outside 0 to 2 are brought to the nearest axis.
      int axis = std::clamp(capsule->direction, 0, 2);
      float axial = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
      float across = axis == 0   ? std::max(scale.y, scale.z)
                     : axis == 1 ? std::max(scale.x, scale.z)
                                 : std::max(scale.x, scale.y);
      float radius = std::abs(capsule->radius) * across;
      // Bullet wants the length between the cap centres, not the full height. Height 2 with radius
      // 0.5 leaves 1; height 0.5 with the same radius would give -0.5 and is held at 0, which
      // makes a sphere.
      float straight = std::max(0.0f, std::abs(capsule->height) * axial - 2 * radius);
      if (axis == 0)
        record.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
      else if (axis == 1)
        record.shape = std::make_unique<btCapsuleShape>(radius, straight);
      else
        record.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    } else {
      record.shape = std::make_unique<btSphereShape>(0);  // a bare Collider has no extent
    }
    record.offset =
        btTransform(btQuaternion::getIdentity(), toBt(hs::scale(collider.center, scale)));
  }

  void createStandalone(ColliderRecord& record) {
    // Mass 0, since no force moves these objects: they stay put or follow their transform.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record.shape.get());
    record.object = std::make_unique<btRigidBody>(info);
    record.object->setUserIndex(kColliderObject);
    record.object->setUserPointer(&record);
    // Noted at creation, so that the first sync does not mistake the starting pose for a move by
    // code.
    record.seenVersion = record.collider->transform().version();
    record.object->setWorldTransform(worldPose(record.collider->transform()) * record.offset);
    // Flags and user data have to be in place before the object is added, because the pair filter
    // reads them at that moment.
    applyStandaloneFlags(record);
    world.addRigidBody(record.object.get());
  }

  void applyStandaloneFlags(ColliderRecord& record) {
    btRigidBody& object = *record.object;
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (record.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger on a simulated body is kinematic to Bullet, since it follows the transform,
    // although its motion() still says Dynamic.
    bool moving = record.motion() != Motion::Static;
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    // A sleeping object would stop taking part in contact tests while code goes on moving it.
    if (moving) object.forceActivationState(DISABLE_DEACTIVATION);
  }

  // The compound of a body: each part at its pose relative to the body's object.
  void fillCompound(BodyRecord& record) {
    // This frees the previous compound, so a body that uses it must already be out of the world
    // and be given the new shape before it returns.
    record.shape = std::make_unique<btCompoundShape>(true, static_cast<int>(record.parts.size()));
    // Children are placed relative to the body: with the body at x = 10 and a part at x = 12, the
    // child sits at x = 2. Scale needs no undoing because poses leave it out.
    btTransform bodyInverse = worldPose(record.rigidbody->transform()).inverse();
    int index = 0;
    for (ColliderRecord* part : record.parts) {
      btTransform local = bodyInverse * worldPose(part->collider->transform()) * part->offset;
      record.shape->addChildShape(local, part->shape.get());
      // Numbered in list order, which is what lets a contact's child index find its part.
      part->childIndex = index++;
    }
  }

  btVector3 inertiaOf(const BodyRecord& record, float mass) const {
    // Zero inertia tells Bullet not to turn the body at all, which suits a body without shapes and
    // one without mass.
    if (record.parts.empty() || mass <= 0) return {0, 0, 0};
    btVector3 inertia;
    record.shape->calculateLocalInertia(mass, inertia);
    return inertia;
  }

  void createBody(BodyRecord& record) {
    fillCompound(record);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record.shape.get());
    record.body = std::make_unique<btRigidBody>(info);
    record.body->setUserIndex(kBodyObject);
    record.body->setUserPointer(&record);
    record.body->setWorldTransform(worldPose(record.rigidbody->transform()));
    // Bullet derives a kinematic body's velocity from this pose to the current one. Left at the
    // default, the first step would see a jump from the origin.
    record.body->setInterpolationWorldTransform(record.body->getWorldTransform());
    // Starts at 1, which leaves 0 free to mean that there is no body.
    record.generation = nextGeneration++;
    record.seenVersion = record.rigidbody->transform().version();
    record.mass = -1;  // forces the first push of every field
    // A value no real velocity has, so the next push to a simulated body sends both velocities.
    record.velocity = record.angularVelocity = Vec3{1e30f, 0, 0};
    pushFields(record, true);
  }

  void rebuildCompound(BodyRecord& record) {
    if (!record.body) return;
    // Taken out before its shape is swapped, since the world's cached pairs and contacts refer to
    // the old one.
    world.removeRigidBody(record.body.get());
    fillCompound(record);
    record.body->setCollisionShape(record.shape.get());
    record.mass = -1;
    // The Bullet body is the same one as before, so its generation stays and joints keep their
    // constraints. Passing true says that it is already out of the world.
    pushFields(record, true);
  }

  // ---- field changes into Bullet -------------------------------------------

  void pushFields(BodyRecord& record, bool forceReadd) {
    Rigidbody& rb = *record.rigidbody;
    btRigidBody& body = *record.body;
    // With forceReadd the caller has already taken the body out of the world, or has not added it
    // yet. Otherwise it is removed here, and both ways lead to the single add below.
    bool roleChanged = forceReadd || rb.isKinematic != record.kinematic;
    if (roleChanged && !forceReadd) world.removeRigidBody(&body);
    if (roleChanged || rb.mass != record.mass) {
      // Bullet reads mass 0 as immovable, which is right for a kinematic body only; a simulated
      // one gets at least a tiny mass.
      float mass = rb.isKinematic ? 0 : std::max(rb.mass, 1e-4f);
      body.setMassProps(mass, inertiaOf(record, mass));
      body.updateInertiaTensor();
      // Read after setMassProps, because that call itself sets or clears the static flag according
      // to the mass.
      int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
      body.setCollisionFlags(rb.isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                            : flags);
      // Keeps the field's own value, not the raised one; otherwise a mass of 0 would look changed
      // at each sync.
      record.mass = rb.mass;
      record.kinematic = rb.isKinematic;
    }
    if (roleChanged) {
      body.forceActivationState(DISABLE_DEACTIVATION);
      // Without this flag Bullet would give the body the world's gravity when it is added, and
      // useGravity could not switch it off.
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      world.addRigidBody(&body);
      record.useGravity = !rb.useGravity;  // re-applied below
      // Triggers that follow this body take their motion from it, so their flags and cached pairs
      // are renewed too.
      for (auto& collider : colliders)
        if (collider->owner == &record && collider->object) {
          applyStandaloneFlags(*collider);
          refreshProxy(*collider->object);
        }
    }
    if (rb.useGravity != record.useGravity) {
      // Bullet turns this acceleration into a force using the current mass, so it has to come
      // after the mass is set.
      body.setGravity(rb.useGravity ? world.getGravity() : btVector3(0, 0, 0));
      record.useGravity = rb.useGravity;
    }
    if (rb.drag != record.drag || rb.angularDrag != record.angularDrag) {
      body.setDamping(dampingOf(rb.drag), dampingOf(rb.angularDrag));
      record.drag = rb.drag;
      record.angularDrag = rb.angularDrag;
    }
    // One bit per frozen axis, so a single comparison covers all six fields. Position Y and
    // rotation X frozen give 2 + 8 = 10.
    std::uint8_t freeze = static_cast<std::uint8_t>(
        rb.freezePositionX | rb.freezePositionY << 1 | rb.freezePositionZ << 2 |
        rb.freezeRotationX << 3 | rb.freezeRotationY << 4 | rb.freezeRotationZ << 5);
    if (freeze != record.freeze) {
      // A factor of 0 cancels what forces and impulses would add along that axis; 1 leaves it
      // alone.
      body.setLinearFactor({rb.freezePositionX ? 0.f : 1.f, rb.freezePositionY ? 0.f : 1.f,
                            rb.freezePositionZ ? 0.f : 1.f});
      body.setAngularFactor({rb.freezeRotationX ? 0.f : 1.f, rb.freezeRotationY ? 0.f : 1.f,
                             rb.freezeRotationZ ? 0.f : 1.f});
      record.freeze = freeze;
    }
    // Bullet works out a kinematic body's velocities from its change of pose, so the fields are
    // not sent.
    if (rb.isKinematic) return;
    // Write-back stores the same value in field and record, so a difference here means that code
    // has set the velocity.
    if (rb.velocity != record.velocity) {
      body.setLinearVelocity(toBt(rb.velocity));
      record.velocity = rb.velocity;
    }
    if (rb.angularVelocity != record.angularVelocity) {
      // Fields are in degrees per second, Bullet in radians: 180 becomes about 3.14.
      body.setAngularVelocity(toBt(rb.angularVelocity * kDegToRad));
      record.angularVelocity = rb.angularVelocity;
    }
  }

  // Leaving and re-entering the world discards the cached pairs, so the filter judges them afresh.
  void refreshProxy(btRigidBody& object) {
    world.removeRigidBody(&object);
    world.addRigidBody(&object);
  }

  // ---- sync in --------------------------------------------------------------

  void syncIn() {
    // Composition comes first because the syncs below use Bullet bodies that it creates. Joints
    // come last because their frames are computed from the updated body poses.
    if (compositionDirty) recompose();
    for (auto& record : bodies)
      syncBody(*record);
    for (auto& record : colliders)
      if (record->object) syncStandalone(*record);
    for (auto& joint : joints)
      syncJoint(*joint);
  }

  void syncBody(BodyRecord& record) {
    // Done before the version test, since a changed field such as mass does not touch the
    // transform.
    pushFields(record, false);
    Transform& transform = record.rigidbody->transform();
    if (transform.version() == record.seenVersion) return;
    record.seenVersion = transform.version();
    btRigidBody& body = *record.body;
    body.setWorldTransform(worldPose(transform));
    // A kinematic body keeps its previous pose so Bullet derives its velocity.
    if (!record.rigidbody->isKinematic)
      body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
  }

  void syncStandalone(ColliderRecord& record) {
    const Transform& transform = record.collider->transform();
    if (transform.version() == record.seenVersion) return;
    record.seenVersion = transform.version();
    record.object->setWorldTransform(worldPose(transform) * record.offset);
    // The first move turns a static collider into a kinematic one. It must be re-added after the
    // flags change, because its pairs with other static colliders were turned down earlier.
    // Colliders under a body already count as moving.
    if (!record.owner && !record.movedByCode) {
      record.movedByCode = true;
      applyStandaloneFlags(record);
      refreshProxy(*record.object);
    }
  }

  void writeBack() {
    for (auto& record : bodies) {
      // A kinematic body is driven by its transform, so nothing flows back.
      if (record->rigidbody->isKinematic) continue;
      Rigidbody& rb = *record->rigidbody;
      // The compound is built around the object's origin, so Bullet's body pose is the object's
      // pose with no correction.
      const btTransform& pose = record->body->getWorldTransform();
      rb.transform().setPosition(fromBt(pose.getOrigin()));
      rb.transform().setRotation(fromBt(pose.getRotation()));
      // Taken after both setters, so that the next sync does not send this pose back as a move by
      // code.
      record->seenVersion = rb.transform().version();
      rb.velocity = record->velocity = fromBt(record->body->getLinearVelocity());
      rb.angularVelocity = record->angularVelocity =
          fromBt(record->body->getAngularVelocity()) * kRadToDeg;
    }
  }

  void applyForces() {
    for (auto& record : bodies) {
      Rigidbody& rb = *record->rigidbody;
      if (rb.pendingForce_ == Vec3{}) continue;
      // A force on a kinematic body is dropped, not kept until it becomes dynamic.
      if (!rb.isKinematic) record->body->applyCentralForce(toBt(rb.pendingForce_));
      // Cleared so that a force acts for one step only; a lasting push must be added again each
      // step.
      rb.pendingForce_ = {};
    }
  }

  // ---- joints ---------------------------------------------------------------

  void detachJoint(JointRecord& record) {
    // The world must let go of the constraint before it is destroyed. Calling this on a joint that
    // has none does no harm.
    if (record.constraint) world.removeConstraint(record.constraint.get());
    record.constraint.reset();
    record.bodyA = record.bodyB = nullptr;
    record.generationA = record.generationB = 0;
  }

  void syncJoint(JointRecord& record) {
    ConfigurableJoint& joint = *record.joint;
    // A broken joint is not connected again while the flag stays set.
    if (joint.broken) return;
    BodyRecord* a = nullptr;
    if (auto* own = joint.getComponent<Rigidbody>()) a = own->record_;
    // With no connected body, or one that is not registered, the joint ties its own body to the
    // world.
    BodyRecord* b = joint.connectedBody ? joint.connectedBody->record_ : nullptr;
    // A body connected to itself is treated as tied to the world.
    if (a && a == b) b = nullptr;
    std::uint64_t genA = a ? a->generation : 0, genB = b ? b->generation : 0;
    // Nothing to do while the same two Bullet bodies are joined. A body disabled and enabled again
    // has a new generation and forces a new constraint.
    if (record.constraint && a == record.bodyA && b == record.bodyB && genA == record.generationA &&
        genB == record.generationB)
      return;
    detachJoint(record);
    // Without a body of its own the joint stays unconnected and is tried again at the next sync.
    if (!a) return;
    connect(record, *a, b);
  }

  static void setAxis(btGeneric6DofSpring2Constraint& c, int axis, JointMotion motion, float lo,
                      float hi) {
    // Equal limits leave no room to move, which is how Bullet expresses a locked axis.
    if (motion == JointMotion::Locked)
      c.setLimit(axis, 0, 0);
    else if (motion == JointMotion::Limited)
      c.setLimit(axis, lo, hi);
    else
      c.setLimit(axis, 1, -1);  // lower above upper: free
  }

  void connect(JointRecord& record, BodyRecord& a, BodyRecord* b) {
    ConfigurableJoint& joint = *record.joint;
    const Transform& own = joint.transform();
    // The anchor is in the object's scaled space, while a Bullet frame has no scale, so it is
    // multiplied in here.
    btTransform frameA(btQuaternion::getIdentity(),
                       toBt(hs::scale(joint.anchor, own.lossyScale())));
    btTransform anchorWorld = a.body->getWorldTransform() * frameA;
    if (b) {
      // The same world anchor seen from the other body. Unrotated, with A at x = 0, its anchor at
      // x = 1 and B at x = 3, B's anchor is x = -2.
      btTransform frameB = b->body->getWorldTransform().inverse() * anchorWorld;
      // A hand-set anchor replaces only the position; the frame's rotation still comes from the
      // current poses. In the automatic case the computed anchor is written back to the field.
      if (!joint.autoConfigureConnectedAnchor)
        frameB.setOrigin(toBt(joint.connectedAnchor));
      else
        joint.connectedAnchor = fromBt(frameB.getOrigin());
      record.constraint =
          std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, *b->body, frameA, frameB);
    } else {
      record.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, frameA);
    }
    btGeneric6DofSpring2Constraint& c = *record.constraint;
    float l = joint.linearLimit;
    setAxis(c, 0, joint.xMotion, -l, l);
    setAxis(c, 1, joint.yMotion, -l, l);
    setAxis(c, 2, joint.zMotion, -l, l);
    // Axes 0 to 2 are linear and 3 to 5 angular. Bullet takes the angular limits in radians.
    setAxis(c, 3, joint.angularXMotion, joint.lowAngularXLimit * kDegToRad,
            joint.highAngularXLimit * kDegToRad);
    setAxis(c, 4, joint.angularYMotion, -joint.angularYLimit * kDegToRad,
            joint.angularYLimit * kDegToRad);
    setAxis(c, 5, joint.angularZMotion, -joint.angularZLimit * kDegToRad,
            joint.angularZLimit * kDegToRad);
    // Bullet compares the impulse of one step, so the force is multiplied by the step's length:
    // 100 N over a step of 0.02 s would be an impulse of 2.
    c.setBreakingImpulseThreshold(joint.breakForce * Time::kFixedDeltaTime);
    // The second argument turns off collisions between the linked bodies, hence the negation.
    world.addConstraint(&c, !joint.enableCollision);
    // Remembered for syncJoint, which compares them to decide whether this constraint still fits.
    record.bodyA = &a;
    record.bodyB = b;
    record.generationA = a.generation;
    record.generationB = b ? b->generation : 0;
  }

  void checkBrokenJoints() {
    for (auto& record : joints) {
      // Bullet disables a constraint whose impulse passed the threshold during the step, so this
      // must run after the simulation.
      if (!record->constraint || record->constraint->isEnabled()) continue;
      record->joint->broken = true;
      detachJoint(*record);
    }
  }

  // ---- contacts -------------------------------------------------------------

  static PairKey keyOf(const Collider& a, const Collider& b) {
    // Sorted, so the pair has one key whichever object Bullet lists first: serials 7 and 3 give
    // {3, 7}. Both colliders must be registered.
    return std::minmax(a.record_->serial, b.record_->serial);
  }

  static Vec3 velocityAt(const btCollisionObject& object, const btVector3& point) {
    // Includes the part due to spin, since the velocity is taken at the point and not at the
    // centre.
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? fromBt(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()))
                : Vec3{};
  }

  void gatherContacts(std::map<PairKey, Contact>& triggers, std::map<PairKey, Contact>& contacts) {
    int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
      const btCollisionObject& o0 = *manifold.getBody0();
      const btCollisionObject& o1 = *manifold.getBody1();
      bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
      // Solid contact without a simulated body is not reported as a collision.
      if (!trigger && motionOf(o0) != Motion::Dynamic && motionOf(o1) != Motion::Dynamic) continue;
      for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        // Bullet also keeps points that are merely close; a positive distance means that the
        // surfaces do not touch yet.
        if (point.getDistance() > 0) continue;
        Collider* a = colliderAt(o0, point.m_index0);
        Collider* b = colliderAt(o1, point.m_index1);
        if (!a || !b) continue;
        auto& into = trigger ? triggers : contacts;
        PairKey key = keyOf(*a, *b);
        // Further points of a known pair only add their impulse: points of 3 and 4 report 7, at
        // the place of the first.
        if (auto known = into.find(key); known != into.end()) {
          known->second.impulse += point.getAppliedImpulse();
          continue;
        }
        const btVector3& at = point.getPositionWorldOnB();
        into.emplace(key, Contact{a, b, fromBt(at), velocityAt(o1, at) - velocityAt(o0, at),
                                  point.getAppliedImpulse()});
      }
    }
  }

  // The order counts: an overlap is found only with the same mover and volume it was entered with.
  auto findScripted(const Collider& mover, const Collider& volume) {
    return std::ranges::find_if(scriptedOverlaps, [&](const auto& pair) {
      return pair.first == &mover && pair.second == &volume;
    });
  }

  void addScriptedOverlaps(std::map<PairKey, Contact>& triggers) {
    // Drops overlaps that have lost a side to destruction.
    std::erase_if(scriptedOverlaps, [](const auto& pair) { return !pair.first || !pair.second; });
    for (auto& pair : scriptedOverlaps) {
      Collider* a = pair.first.get();
      Collider* b = pair.second.get();
      // A disabled collider has no record. Its overlap is skipped, not erased, so triggers see an
      // exit now and an enter once it is enabled again.
      if (!a || !b || !a->record_ || !b->record_) continue;
      // If the simulation has found the same pair, its contact stays, so the pair is not counted
      // twice.
      triggers.try_emplace(keyOf(*a, *b), Contact{a, b, b->transform().position(), {}});
    }
  }

  static void addBothSides(std::vector<PendingCall>& calls, Callback kind, const Contact& c) {
    calls.push_back({kind, c.a, c.b, c.point, c.relativeVelocity, c.impulse});
    // Seen from the other side the relative velocity is reversed; point and impulse are the same.
    calls.push_back({kind, c.b, c.a, c.point, -c.relativeVelocity, c.impulse});
  }

  // A pair only in the new set enters, one in both stays, and one only in the old set exits.
  // Trigger calls are queued before collisions, with enters ahead of stays and stays ahead of
  // exits. A collision is reported only when it begins.
  std::vector<PendingCall> diffPairs() {
    std::map<PairKey, Contact> triggers, contacts;
    gatherContacts(triggers, contacts);
    addScriptedOverlaps(triggers);
    std::vector<PendingCall> calls;
    for (auto& [key, contact] : triggers)
      if (!triggerPairs.contains(key)) addBothSides(calls, Callback::TriggerEnter, contact);
    for (auto& [key, contact] : triggers)
      if (triggerPairs.contains(key)) addBothSides(calls, Callback::TriggerStay, contact);
    for (auto& [key, contact] : triggerPairs)
      if (!triggers.contains(key)) addBothSides(calls, Callback::TriggerExit, contact);
    for (auto& [key, contact] : contacts)
      if (!contactPairs.contains(key)) addBothSides(calls, Callback::CollisionEnter, contact);
    // The new sets are stored before any callback runs, so whatever a callback changes shows up in
    // the next step's comparison.
    triggerPairs = std::move(triggers);
    contactPairs = std::move(contacts);
    return calls;
  }

  static bool stillTouching(const PendingCall& call) {
    // An exit is often caused by a collider being disabled, so it needs only that the other one
    // still exists.
    if (call.kind == Callback::TriggerExit) return static_cast<bool>(call.other);
    return call.self && call.other && call.self->isLive() && call.other->isLive();
  }

  static void deliver(const PendingCall& call) {
    if (!call.self || !stillTouching(call)) return;
    Collision collision;
    if (call.kind == Callback::CollisionEnter) {
      collision.collider = call.other.get();
      collision.gameObject = &call.other->gameObject();
      collision.rigidbody = call.other->attachedRigidbody();
      collision.point = call.point;
      collision.relativeVelocity = call.relativeVelocity;
      collision.impulse = call.impulse;
    }
    for (GameObject* receiver : receiversOf(*call.self)) {
      for (const Ref<Component>& component : snapshotComponents(*receiver)) {
        // Checked again before each component, because the one called before it may have destroyed
        // or disabled either collider or this component.
        if (!component || !component->isLive() || !stillTouching(call)) continue;
        switch (call.kind) {
          case Callback::TriggerEnter:
            component->onTriggerEnter(*call.other);
            break;
          case Callback::TriggerStay:
            component->onTriggerStay(*call.other);
            break;
          case Callback::TriggerExit:
            component->onTriggerExit(*call.other);
            break;
          case Callback::CollisionEnter:
            component->onCollisionEnter(collision);
            break;
        }
      }
    }
  }

  static void deliverRaised(GameObject& self, GameObject& other) {
    Collision collision;
    // May be null: a raised collision needs no collider on the other object.
    collision.collider = other.getComponent<Collider>();
    collision.gameObject = &other;
    collision.rigidbody = other.getComponent<Rigidbody>();
    collision.point = other.transform().position();
    // Lets the loop stop calling once a callback has destroyed the other object.
    Ref<GameObject> otherRef(other);
    for (const Ref<Component>& component : snapshotComponents(self))
      if (component && component->isLive() && otherRef) component->onCollisionEnter(collision);
  }

  void deliverRaisedCollisions() {
    // Taken out first, so a collision raised inside one of these callbacks waits for the next step
    // and does not change the list being walked.
    auto raised = std::move(raisedCollisions);
    raisedCollisions.clear();
    for (auto& [a, b] : raised) {
      if (a && b && a->activeInHierarchy() && b->activeInHierarchy()) deliverRaised(*a, *b);
      // Tested again because the first delivery may have destroyed or deactivated either object.
      if (a && b && a->activeInHierarchy() && b->activeInHierarchy()) deliverRaised(*b, *a);
    }
  }

  void step(float seconds) {
    syncIn();
    // Follows the sync, which creates the Bullet bodies that forces are applied to.
    applyForces();
    // With no substeps allowed Bullet advances once by exactly this time, without saving up a
    // remainder or interpolating poses.
    world.stepSimulation(seconds, 0, seconds);
    checkBrokenJoints();
    // Before the callbacks, so that they see the positions and velocities this step produced.
    writeBack();
    for (const PendingCall& call : diffPairs())
      deliver(call);
    deliverRaisedCollisions();
  }
};

// ---- components ---------------------------------------------------------------

Collider::~Collider() {
  // Disabling has usually removed the record already; the check keeps it from being removed twice.
  if (record_) engine().physics().remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Once composed, the record knows its body. Before that, or while the collider is disabled, the
  // hierarchy is searched instead.
  if (record_ && record_->owner) return record_->owner->rigidbody;
  BodyRecord* body = Physics::Impl::bodyFor(*this);
  return body ? body->rigidbody : nullptr;
}

void Collider::onEnable() {
  engine().physics().add(*this);
}
void Collider::onDisable() {
  if (record_) engine().physics().remove(*this);
}

Rigidbody::~Rigidbody() {
  if (record_) engine().physics().remove(*this);
}
void Rigidbody::onEnable() {
  engine().physics().add(*this);
}
void Rigidbody::onDisable() {
  if (record_) engine().physics().remove(*this);
}

ConfigurableJoint::~ConfigurableJoint() {
  if (record_) engine().physics().remove(*this);
}
void ConfigurableJoint::onEnable() {
  engine().physics().add(*this);
}
void ConfigurableJoint::onDisable() {
  if (record_) engine().physics().remove(*this);
}

// ---- Physics ------------------------------------------------------------------

Physics::Physics(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {}
// Defined here because destroying the implementation needs its complete type.
Physics::~Physics() = default;

void Physics::step(float seconds) {
  impl_->step(seconds);
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           bool hitTriggers, const GameObject* ignore) {
  // Brings in moves and new objects since the last step, so the ray meets the scene as it is now.
  impl_->syncIn();
  Vec3 unit = direction.normalized();
  // A zero direction cannot be normalised into a ray, and a length of zero or less reaches
  // nothing; both count as a miss.
  if (unit.sqrLength() == 0 || maxDistance <= 0) return std::nullopt;
  btVector3 from = toBt(origin), to = toBt(origin + unit * maxDistance);
  ClosestHit hit(from, to, hitTriggers, ignore);
  impl_->world.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  Collider* collider = colliderAt(*hit.m_collisionObject, hit.childIndex);
  if (!collider) return std::nullopt;
  // The fraction runs along the whole ray, so 0.25 of a 20 m ray is a distance of 5 m.
  return RaycastHit{collider, fromBt(hit.m_hitPointWorld), fromBt(hit.m_hitNormalWorld),
                    hit.m_closestHitFraction * maxDistance};
}

Vec3 Physics::slide(Vec3 from, float radius, Vec3 motion) {
  impl_->syncIn();
  btSphereShape sphere(radius);
  Vec3 moved{};
  // Each pass sweeps what is left of the motion from where the last one ended. The length test
  // also keeps the division below from dividing by zero.
  for (int pass = 0; pass < kSlidePasses && motion.sqrLength() > 0; ++pass) {
    const btTransform start(btQuaternion::getIdentity(), toBt(from + moved));
    const btTransform end(btQuaternion::getIdentity(), toBt(from + moved + motion));
    ClosestStaticSweep hit(start.getOrigin(), end.getOrigin());
    impl_->world.convexSweepTest(&sphere, start, end, hit);
    if (!hit.hasHit()) return moved + motion;
    const float length = motion.length();
    const float fraction = hit.m_closestHitFraction;
    // Stops short of the surface by the skin. A 2 m motion hit at fraction 0.5 moves 0.99 m; a hit
    // nearer than the skin moves nothing rather than backwards.
    const Vec3 free = motion * (std::max(0.0f, fraction * length - kSlideSkin) / length);
    const Vec3 normal = fromBt(hit.m_hitNormalWorld).normalized();
    moved += free;
    motion -= free;
    // Removes the part that points into the surface. A rest of (1, 0, -1) against normal (0, 0, 1)
    // has a dot of -1 and becomes (1, 0, 0), which the next pass sweeps.
    motion -= normal * dot(motion, normal);
  }
  // Reached when the passes run out or nothing is left to move along; any remaining motion is
  // given up.
  return moved;
}

void Physics::scriptTriggerEnter(Collider& mover, Collider& volume) {
  if (!volume.isTrigger) {
    engine_.log().warning("scriptTriggerEnter: " + volume.gameObject().path() +
                          " is not a trigger");
    return;
  }
  // Entering twice keeps one entry, so a single exit ends it. The callbacks come with the next
  // step, not from here.
  if (impl_->findScripted(mover, volume) == impl_->scriptedOverlaps.end())
    impl_->scriptedOverlaps.emplace_back(mover, volume);
}

void Physics::scriptTriggerExit(Collider& mover, Collider& volume) {
  // Only forgets the overlap. The exit callback follows at the next step, unless the simulation
  // itself finds the two overlapping.
  if (auto it = impl_->findScripted(mover, volume); it != impl_->scriptedOverlaps.end())
    impl_->scriptedOverlaps.erase(it);
}

void Physics::raiseCollision(GameObject& a, GameObject& b) {
  // Only queued; both objects are told at the end of the next step, if they are still active by
  // then.
  impl_->raisedCollisions.emplace_back(a, b);
}

Vec3 Physics::gravity() const {
  return fromBt(impl_->world.getGravity());
}

void Physics::setGravity(Vec3 gravity) {
  impl_->world.setGravity(toBt(gravity));
  // Bodies ignore the world's gravity and hold their own, so each is marked as out of date; the
  // next sync then gives it the new value, or zero where useGravity is off.
  for (auto& record : impl_->bodies)
    record->useGravity = !record->rigidbody->useGravity;
}

// The record pointer shows whether a component is registered, so repeated calls to these add and
// remove functions have no effect.
void Physics::add(Collider& collider) {
  if (!collider.record_) impl_->addCollider(collider);
}
void Physics::remove(Collider& collider) {
  if (collider.record_) impl_->removeCollider(collider);
}
void Physics::add(Rigidbody& body) {
  if (!body.record_) impl_->addBody(body);
}
void Physics::remove(Rigidbody& body) {
  if (body.record_) impl_->removeBody(body);
}
void Physics::add(ConfigurableJoint& joint) {
  if (!joint.record_) impl_->addJoint(joint);
}
void Physics::remove(ConfigurableJoint& joint) {
  if (joint.record_) impl_->removeJoint(joint);
}

// ---- backend access -------------------------------------------------------------

namespace physics_detail {

btDiscreteDynamicsWorld& bulletWorld(Physics& physics) {
  return physics.impl().world;
}

// Null while the Rigidbody is disabled, and also after it is enabled until the next sync creates
// the Bullet body.
btRigidBody* bulletBody(const Rigidbody& body) {
  const BodyRecord* record = Physics::Impl::recordOf(body);
  return record ? record->body.get() : nullptr;
}

// 0 means no Bullet body. A caller that keeps the body pointer can compare this number to notice
// that the body has been replaced.
std::uint64_t bodyGeneration(const Rigidbody& body) {
  const BodyRecord* record = Physics::Impl::recordOf(body);
  return record && record->body ? record->generation : 0;
}

}  // namespace physics_detail

}  // namespace hs
