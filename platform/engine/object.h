// Scene objects, components and the weak references between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"

namespace hs {

class Engine;
class GameObject;
class Component;
class Object;
struct TypeInfo;

namespace detail {
// Shared by an object and every reference to it; cleared when the object dies.
struct Anchor {
  Object* target = nullptr;
};
}  // namespace detail

// Base of everything a Ref can point at: scene objects, components, assets.
class Object {
 public:
  Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->target = nullptr; }

  // Shared with every Ref to this object. Named so that no component field
  // ("anchor" of a joint, say) can hide it.
  const std::shared_ptr<detail::Anchor>& refAnchor() const { return anchor_; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

// A weak handle: empty when never set and empty as soon as its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor_(target ? static_cast<const Object*>(target)->refAnchor() : nullptr) {}
  Ref(T& target) : anchor_(static_cast<const Object&>(target).refAnchor()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { anchor_.reset(); }

  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

// Which hooks a component class overrides; the frame loop only calls those.
enum Hook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 up = Vec3::up());

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  // Incremented whenever this transform is written; physics uses it to tell
  // code-driven moves from its own write-backs.
  std::uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  void touch();

  GameObject* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  std::uint64_t version_ = 0;
};

// A node of a scene: name, tag, active flag, transform, ordered children and components.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation wakes components on first activation and sends onEnable/onDisable.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Whether this is `root` or one of its children, at any depth.
  bool isWithin(const GameObject& root) const;
  std::size_t childCount() const { return children_.size(); }
  // Child by index; nullptr when out of range.
  GameObject* child(std::size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Descendant by a "/"-separated path of names, or nullptr.
  GameObject* findChild(std::string_view path) const;
  // Moves this object under `parent` (nullptr: to the scene root). With
  // keepWorld the world position and rotation are kept.
  void setParent(GameObject* parent, bool keepWorld = true);
  // Path of names from the root, "Canvas/Panel/Label".
  std::string path() const;

  // Creates and attaches a child object.
  GameObject& createChild(std::string name);

  template <class T>
  T& addComponent();
  Component& addComponent(const TypeInfo& type);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool isMarkedForDestroy() const { return markedForDestroy_; }

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class SceneBuilder;

  Component& attach(std::unique_ptr<Component> component, const TypeInfo* type,
                    std::uint32_t hooks);
  void refreshActiveInHierarchy(bool parentActive);
  // Marks this tree as part of a live scene (built objects stay inert until then).
  void enterLiveScene();
  void transformChanged();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object enters a live scene
  bool markedForDestroy_ = false;
  bool inLiveScene_ = false;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

class Routine;
class RoutineHandle;

// Base of every behaviour. Hooks are empty; the engine calls only those a class
// overrides, and only while the component is enabled and its object active in
// hierarchy (awake excepted: it runs once when the object is first active).
// In awake, the rest of the scene exists but may not be awake yet; in start,
// every component of a freshly loaded scene has woken.
class Component : public Object {
 public:
  ~Component() override;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(class Collider&) {}
  virtual void onTriggerStay(class Collider&) {}
  virtual void onTriggerExit(class Collider&) {}
  virtual void onCollisionEnter(struct Collision&) {}
  // `haulstrike check-data` asks every component of every scene for faults in
  // its authored data that loading cannot see (arrays shorter than needed…).
  virtual void checkData(std::vector<std::string>& /*problems*/) const {}

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  Engine& engine() const { return object_->engine(); }
  const TypeInfo* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, awake and on an object active in hierarchy.
  bool isLive() const;

  template <class T>
  T* getComponent() const {
    return object_->getComponent<T>();
  }

  // Delayed and repeated calls of one of this component's registered
  // operations, on game time. They die with the component.
  void invoke(std::string_view operation, float delaySeconds);
  void invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Starts a resumable routine owned by this component.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;
  friend class SceneBuilder;

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // onEnable delivered without a matching onDisable
};

template <class T>
constexpr std::uint32_t hookMaskOf() {
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    mask |= kHookLateUpdate;
  return mask;
}

const TypeInfo* findRegisteredType(const std::type_info& type);

template <class T>
T& GameObject::addComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(
      attach(std::make_unique<T>(), findRegisteredType(typeid(T)), hookMaskOf<T>()));
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && inLiveScene_) return nullptr;
  if (auto* own = getComponent<T>()) return own;
  for (const auto& child : children_)
    if (auto* found = child->getComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_ && inLiveScene_) return found;
  for (auto* own : getComponents<T>())
    found.push_back(own);
  for (const auto& child : children_)
    for (auto* nested : child->getComponentsInChildren<T>(includeInactive))
      found.push_back(nested);
  return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* object = this; object; object = object->parent_)
    if (auto* found = object->getComponent<T>()) return found;
  return nullptr;
}

}  // namespace hs
