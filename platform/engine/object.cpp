/*
 * Keeps the scene tree consistent: where each object stands, whether it is active, and which
 * lifecycle hooks its components have received. World position, rotation and scale are not stored
 * but worked out by walking up the parents, while writes go to local values and bump version
 * counters down the subtree. Activity flows the other way, from parent to children, through
 * refreshActiveInHierarchy, which also sends awake, onEnable and onDisable. The flags awoken_ and
 * enableSent_ are shared by that method, attach and setEnabled, so a hook is not sent twice
 * whichever of them gets there first.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/reflection.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scheduler.h"

namespace hs {

// ---- Transform ------------------------------------------------------------

void Transform::touch() {
  // Children are bumped too because their world pose depends on this transform, even though their
  // local values stay the same.
  ++version_;
  for (const auto& child : owner_->children_)
    child->transform_.touch();
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(Quat q) {
  // Normalising on every write stops rounding errors from building up when rotate is called again
  // and again.
  localRotation_ = q.normalized();
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

// The parent's transformPoint calls its own position(), so this recurses to the root. With an
// unrotated root at x = 10 and scale 2, a local x of 1 gives 10 + 2 * 1 = 12.
Vec3 Transform::position() const {
  GameObject* parent = owner_->parent_;
  return parent ? parent->transform_.transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
  GameObject* parent = owner_->parent_;
  setLocalPosition(parent ? parent->transform_.inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
  GameObject* parent = owner_->parent_;
  return parent ? parent->transform_.rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
  GameObject* parent = owner_->parent_;
  setLocalRotation(parent ? parent->transform_.rotation().inverse() * q : q);
}

// Scales multiply axis by axis without regard to rotation, so a rotated child under an unevenly
// scaled parent gets an approximation, not the exact shear.
Vec3 Transform::lossyScale() const {
  GameObject* parent = owner_->parent_;
  return parent ? scale(parent->transform_.lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return position() + rotation() * scale(lossyScale(), local);
}

// Undoes transformPoint in reverse order: offset, rotation, then scale. An axis scaled to nearly
// zero has no inverse, so it yields 0 rather than infinity or NaN.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  Vec3 r = rotation().inverse() * (world - position());
  auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? 0.0f : a / b; };
  return {safeDiv(r.x, s.x), safeDiv(r.y, s.y), safeDiv(r.z, s.z)};
}

void Transform::translate(Vec3 delta, Space space) {
  // A Self delta is turned by the world rotation but not scaled, so its length stays in world
  // units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat delta = Quat::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * delta);
  else
    setRotation(delta * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat delta = Quat::angleAxis(degrees, axis);
  setPosition(point + delta * (position() - point));
  setRotation(delta * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
  Vec3 direction = target - position();
  // The limit is on the squared length, so a target closer than about 1e-6 units gives no usable
  // direction and the rotation stays as it was.
  if (direction.sqrLength() > 1e-12f) setRotation(Quat::lookRotation(direction, up));
}

// ---- GameObject -----------------------------------------------------------

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

// References to this object still resolve while its components and children are destroyed, since
// the anchor is cleared only in the base destructor, which runs last.
GameObject::~GameObject() {
  // Components go before children, mirroring construction in reverse.
  components_.clear();
  children_.clear();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside a live scene only the flag is stored, and no hook runs.
  if (!inLiveScene_) return;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  bool nowActive = parentActive && activeSelf_;
  // Children depend on this result alone, so if it is unchanged the whole subtree can be skipped.
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  engine_->structureChanged();
  if (nowActive) {
    // Every component is woken before the first onEnable goes out in the second loop. Hooks may
    // add components or deactivate this object, hence the indices instead of iterators and the
    // activity test on each step.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component& component = *components_[i];
      if (!component.awoken_) {
        component.awoken_ = true;
        component.awake();
      }
    }
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component& component = *components_[i];
      if (component.enabled_ && component.awoken_ && !component.enableSent_) {
        // Set before the call, so a hook that toggles the component or object again sees the right
        // state.
        component.enableSent_ = true;
        component.onEnable();
      }
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.enableSent_) {
        component.enableSent_ = false;
        component.onDisable();
      }
      engine_->scheduler().forget(component);
    }
  }
  // Passes the member, not nowActive, because a hook above may have changed it meanwhile.
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::enterLiveScene() {
  inLiveScene_ = true;
  for (const auto& c : children_)
    c->enterLiveScene();
}

bool GameObject::isWithin(const GameObject& root) const {
  for (const GameObject* at = this; at; at = at->parent())
    if (at == &root) return true;
  return false;
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes one name per step: "Panel/Label" finds Panel, then Label inside it. Among children with
// the same name the first wins, with no backtracking to the others. An empty path or a missing
// name gives nullptr.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_)
      if (c->name_ == name) {
        next = c.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

GameObject& GameObject::createChild(std::string name) {
  auto child = std::make_unique<GameObject>(*engine_, std::move(name));
  GameObject& created = *child;
  created.parent_ = this;
  created.inLiveScene_ = inLiveScene_;
  children_.push_back(std::move(child));
  engine_->structureChanged();
  // The child has no components yet, so this only settles its active flag; components added later
  // then wake at once in attach.
  if (inLiveScene_) created.refreshActiveInHierarchy(activeInHierarchy_);
  return created;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose must be read before detaching, as it is computed through the old parent.
  Vec3 worldPosition = transform_.position();
  Quat worldRotation = transform_.rotation();
  std::unique_ptr<GameObject> self = engine_->detachObject(*this);
  if (!self) return;
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    engine_->attachRoot(std::move(self));
  // Scale is not compensated: the local scale is kept, so the world scale may change with the new
  // parent.
  if (keepWorld) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  } else {
    // The local values stay, but the world pose may differ, so the versions must still move on.
    transform_.touch();
  }
  engine_->structureChanged();
  if (inLiveScene_) refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Component& GameObject::attach(std::unique_ptr<Component> component, const TypeInfo* type,
                              std::uint32_t hooks) {
  Component& added = *component;
  // Owner, type and hooks are filled in before awake, which may already use them. On an inactive
  // object awake waits for refreshActiveInHierarchy.
  added.object_ = this;
  added.type_ = type;
  added.hooks_ = hooks;
  components_.push_back(std::move(component));
  engine_->structureChanged();
  if (activeInHierarchy_) {
    added.awoken_ = true;
    added.awake();
    // Tested again because awake may have disabled the component, deactivated the object, or
    // already caused onEnable to be sent.
    if (added.enabled_ && activeInHierarchy_ && !added.enableSent_) {
      added.enableSent_ = true;
      added.onEnable();
    }
  }
  return added;
}

Component& GameObject::addComponent(const TypeInfo& type) {
  std::unique_ptr<Object> created = type.create();
  auto* component = dynamic_cast<Component*>(created.get());
  if (!component) std::abort();  // only component types are attached
  // Ownership is released only after the cast has succeeded, and passes straight to the new
  // pointer.
  created.release();
  return attach(std::unique_ptr<Component>(component), &type, type.hooks);
}

// ---- Component ------------------------------------------------------------

Component::~Component() = default;

bool Component::isLive() const {
  return enabled_ && awoken_ && object_->activeInHierarchy_;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->engine_->structureChanged();
  // While the object is inactive or the component not yet awake, only the flag changes;
  // refreshActiveInHierarchy reads it on activation and sends onEnable if it is set.
  if (!awoken_ || !object_->activeInHierarchy_) return;
  if (enabled && !enableSent_) {
    enableSent_ = true;
    onEnable();
  } else if (!enabled && enableSent_) {
    enableSent_ = false;
    onDisable();
  }
}

// A delayed call naming an operation the type does not have is a programming
// error: loud in debug builds, logged and skipped in release.
static const OperationInfo* operationFor(const Component& component, std::string_view name) {
  const OperationInfo* op = component.type() ? component.type()->operation(name) : nullptr;
  if (!op) {
    std::string message =
        "invoke: " + (component.type() ? component.type()->name : std::string("component")) +
        " has no operation \"" + std::string(name) + "\"";
    component.engine().log().error(message);
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
  }
  return op;
}

// The scheduler gets an absolute due time: a delay of 2 at game time 10 is passed as 12.
void Component::invoke(std::string_view operation, float delaySeconds) {
  if (const OperationInfo* op = operationFor(*this, operation))
    engine().scheduler().invoke(*this, *op, engine().time().time() + delaySeconds, 0);
}

void Component::invokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
  // A zero or negative interval is passed as 0, which makes this the same request as a single
  // invoke.
  if (const OperationInfo* op = operationFor(*this, operation))
    engine().scheduler().invoke(*this, *op, engine().time().time() + delaySeconds,
                                repeatSeconds > 0 ? repeatSeconds : 0);
}

void Component::cancelInvoke() {
  engine().scheduler().cancelInvokes(*this);
}

void Component::cancelInvoke(std::string_view operation) {
  engine().scheduler().cancelInvokes(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
  return engine().scheduler().isInvoking(*this, operation);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return engine().scheduler().start(*this, std::move(routine), engine().time().time(),
                                    engine().time().frameCount());
}

void Component::stopAllRoutines() {
  engine().scheduler().stopRoutines(*this);
}

}  // namespace hs
