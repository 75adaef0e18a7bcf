/*
 * Runs the game one frame at a time and manages the life of its objects, from creation or copying
 * to deferred destruction. frame() sets the order the rest relies on: pending starts, fixed steps,
 * updates, routines, late updates, drawing, then endOfFrame(), where queued objects are freed.
 * Hook calls go through flat lists rebuilt from the object tree when dispatchDirty_ is set, so
 * code that changes the tree calls structureChanged(). Searches by name or tag and the list
 * rebuild share one walk, forEachObject().
 */
#include "platform/engine/runtime.h"

#include <algorithm>
#include <map>

#include "platform/engine/reflection.h"
#include "platform/engine/render.h"
#include "platform/engine/scheduler.h"

namespace hs {

namespace {

// Resolves references of a copied tree: objects inside the original map to
// their copies, anything else stays what it was.
class CloneResolver : public RefResolver {
 public:
  CloneResolver(Engine& engine, std::map<std::string, GameObject*> copies)
      : engine_(engine), copies_(std::move(copies)) {}
  // The copies are tried first because the original still answers to the same path. When "Car" is
  // copied, a reference to "Car/Wheel" gives the new wheel, while "Track" is looked up in the
  // scene.
  GameObject* object(const std::string& path) override {
    if (auto it = copies_.find(path); it != copies_.end()) return it->second;
    return engine_.findByPath(path);
  }
  Asset* asset(const std::string& path) override { return engine_.assets().load(path); }

 private:
  Engine& engine_;
  std::map<std::string, GameObject*> copies_;
};

}  // namespace

// The working directory wins if it holds assets/build.json; otherwise the source tree's assets are
// used.
std::filesystem::path defaultAssetsDirectory() {
  if (std::filesystem::exists("assets/build.json")) return std::filesystem::absolute("assets");
  return std::filesystem::path(HAULSTRIKE_SOURCE_DIR) / "assets";
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      store_(Store::open(config_.dataDir.empty() ? resolveDataDirectory({}) : config_.dataDir)),
      assets_(config_.assetsDir.empty() ? defaultAssetsDirectory() : config_.assetsDir),
      physics_(std::make_unique<Physics>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)),
      scheduler_(std::make_unique<Scheduler>()) {
  // The callback captures this, so the engine must stay at one address while the log can call it.
  log_.setFrameSource([this] { return time_.frameCount(); });
  application_.seed(config_.seed);
  application_.attach(log_, config_.headless);
  addAudioLoaders(assets_);
  addRenderLoaders(assets_);
  if (store_->notice()) log_.warning(*store_->notice());
}

Engine::~Engine() {
  // Scene objects go first, while the services they talk to still exist.
  scenes_.reset();
  scheduler_.reset();
  physics_.reset();
}

void Engine::frame() {
  frame(config_.frameTime);
}

// Starts run twice: first so that new components take part in this frame's fixed steps, then again
// so that those created during the steps are started before the update pass.
void Engine::frame(float seconds) {
  // Headless runs take the step exactly as given; otherwise a long stall is cut to the maximum
  // frame time.
  if (!config_.headless) seconds = std::min(seconds, Time::kMaxFrameTime);
  time_.beginFrame(seconds);
  input_.beginFrame();  // what was pressed since the last frame shows in this one
  scenes_->advanceBackgroundLoad();
  runPendingStarts();
  runFixedSteps();
  runPendingStarts();
  dispatch(kHookUpdate);
  // At time scale 0 routines and delayed destroys wait, while update and late update still run.
  if (time_.timeScale() > 0) {
    scheduler_->run(time_.time(), time_.frameCount());
    runDelayedDestroys();
  }
  dispatch(kHookLateUpdate);
  // Drawing comes before endOfFrame(), so objects destroyed during this frame are still there to
  // be drawn.
  if (draw_) draw_();
  endOfFrame();
}

// Turns variable frame time into equal physics steps and carries the remainder over. With a step
// of 0.02 s, for example, a frame of 0.05 s runs two steps and leaves 0.01 s for the next frame.
void Engine::runFixedSteps() {
  constexpr int kMaxStepsPerFrame = 16;
  time_.fixedAccumulator_ += time_.deltaTime_;
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due.
  while (time_.fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxStepsPerFrame) {
    time_.fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.inFixedStep_ = true;
    dispatch(kHookFixedUpdate);
    physics_->step(Time::kFixedDeltaTime);
    time_.inFixedStep_ = false;
    ++steps;
  }
  // On reaching the cap the backlog is dropped, so the simulation falls behind real time instead
  // of carrying ever more steps into later frames.
  if (steps == kMaxStepsPerFrame) time_.fixedAccumulator_ = 0;
}

// List order is call order: tree order, a parent before its children, and components as they sit
// on their object. Components not yet started also enter the hook lists; dispatch() skips them
// until they are.
void Engine::rebuildDispatchLists() {
  updateList_.clear();
  fixedUpdateList_.clear();
  lateUpdateList_.clear();
  startList_.clear();
  forEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      Component* c = component.get();
      if (!c->enabled_ || !c->awoken_) continue;
      if (!c->started_) startList_.push_back(c);
      if (c->hooks_ & kHookUpdate) updateList_.push_back(c);
      if (c->hooks_ & kHookFixedUpdate) fixedUpdateList_.push_back(c);
      if (c->hooks_ & kHookLateUpdate) lateUpdateList_.push_back(c);
    }
  });
  dispatchDirty_ = false;
}

void Engine::runPendingStarts() {
  if (dispatchDirty_) rebuildDispatchLists();
  for (std::size_t i = 0; i < startList_.size(); ++i) {
    Component* c = startList_[i];
    if (c->started_ || !c->isLive()) continue;
    // Set before the call, so that start() cannot be entered a second time for this component.
    c->started_ = true;
    c->start();
  }
  // Components that were not live stay listed and are tried again on a later call.
  std::erase_if(startList_, [](Component* c) { return c->started_; });
}

// Runs one hook pass. The started_ check ensures that a component created or enabled late gets
// start() before its first hook call.
void Engine::dispatch(std::uint32_t hook) {
  if (dispatchDirty_) rebuildDispatchLists();
  const std::vector<Component*>& list = hook == kHookUpdate        ? updateList_
                                        : hook == kHookFixedUpdate ? fixedUpdateList_
                                                                   : lateUpdateList_;
  // Lists are rebuilt only between passes, and nothing is freed during a frame.
  constexpr std::size_t kPrefetchAhead = 8;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Components live apart from each other in memory: fetch ahead of the calls.
    if (i + kPrefetchAhead < list.size()) __builtin_prefetch(list[i + kPrefetchAhead]);
    Component* c = list[i];
    // enableSent_ is exactly "enabled, awake and active in hierarchy", kept in
    // the component itself so the check touches no other memory.
    if (!c->started_ || !c->enableSent_) continue;
    if (hook == kHookUpdate)
      c->update();
    else if (hook == kHookFixedUpdate)
      c->fixedUpdate();
    else
      c->lateUpdate();
  }
}

// Components go before objects, and a scene change waits until both queues are empty. The loops
// use indexes because a destroy callback may queue more: additions to the queue being walked are
// handled in the same loop, but a component queued during the object loop waits for the next
// frame's end.
void Engine::endOfFrame() {
  for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i)
    if (Component* c = componentDestroyQueue_[i].get()) destroyNow(*c);
  componentDestroyQueue_.clear();
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* o = destroyQueue_[i].get()) destroyNow(*o);
  destroyQueue_.clear();
  scenes_->applyPendingLoad();
  time_.endFrame();
}

GameObject& Engine::createObject(std::string name) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  created.inLiveScene_ = true;
  scenes_->active_->roots_.push_back(std::move(object));
  structureChanged();
  // Done last, when the object already has its place in the scene.
  created.refreshActiveInHierarchy(true);
  return created;
}

// Copies names, tags, active flags, local transforms and children, but no components: their
// references can be resolved only once the whole tree has copies. It fills `copies` by original
// path for that lookup, and `pairs` for the component pass. Objects with equal paths share one
// entry, which holds the last copy made.
std::unique_ptr<GameObject> Engine::copyTree(
    const GameObject& original, bool isRoot, std::map<std::string, GameObject*>& copies,
    std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  auto copy =
      std::make_unique<GameObject>(*this, isRoot ? original.name() + "(Clone)" : original.name());
  copy->setTag(original.tag());
  copy->setActive(original.activeSelf());
  copy->transform().setLocalPosition(original.transform().localPosition());
  copy->transform().setLocalRotation(original.transform().localRotation());
  copy->transform().setLocalScale(original.transform().localScale());
  copies[original.path()] = copy.get();
  pairs.emplace_back(&original, copy.get());
  for (const auto& child : original.children()) {
    auto childCopy = copyTree(*child, false, copies, pairs);
    GameObject& placed = *childCopy;
    copy->children_.push_back(std::move(childCopy));
    placed.parent_ = copy.get();
  }
  return copy;
}

// Works in two passes: copyTree() builds the objects, then each component is created and filled
// through its reflected fields. State outside those fields starts fresh; a cloned MeshRenderer,
// for instance, has no material of its own yet.
GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
  std::map<std::string, GameObject*> copies;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::unique_ptr<GameObject> copy = copyTree(original, true, copies, pairs);
  CloneResolver resolver(*this, copies);
  for (auto& [from, to] : pairs)
    for (const auto& component : from->components()) {
      const TypeInfo* type = component->type();
      if (!type || !type->create) continue;
      std::unique_ptr<Object> created = type->create();
      // The cast relies on the type of a component creating a Component. Ownership is released
      // here and taken up again when the pointer joins components_.
      auto* cloned = static_cast<Component*>(created.release());
      cloned->object_ = to;
      cloned->type_ = type;
      cloned->hooks_ = type->hooks;
      cloned->enabled_ = component->enabled_;
      to->components_.push_back(std::unique_ptr<Component>(cloned));
      for (const FieldInfo& field : type->fields) {
        try {
          field.assign(cloned, field.read(component.get()), resolver);
        } catch (const DataError&) {
          // A reference that does not resolve in the copy stays empty.
        }
      }
    }
  GameObject& placed = *copy;
  Vec3 position = original.transform().position();
  Quat rotation = original.transform().rotation();
  placed.enterLiveScene();
  if (parent) {
    placed.parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    attachRoot(std::move(copy));
  }
  // The copied local transform was relative to the original's parent. A copy placed as a root
  // therefore gets the original's world pose back, while a copy under a given parent keeps the
  // local values.
  if (!parent) {
    placed.transform().setPosition(position);
    placed.transform().setRotation(rotation);
  }
  structureChanged();
  placed.refreshActiveInHierarchy(placed.parent_ ? placed.parent_->activeInHierarchy_ : true);
  return placed;
}

// The pose is applied after the copy has entered the scene and its active state has been
// refreshed.
GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation) {
  GameObject& copy = instantiate(original, nullptr);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  return copy;
}

// The object is only queued, so pointers to it stay usable until the end of the frame. A delayed
// request sets no mark until it falls due; if the object is already marked by then, the request is
// dropped.
void Engine::destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    delayedDestroys_.emplace_back(Ref<GameObject>(object), time_.time() + delaySeconds);
    return;
  }
  if (object.markedForDestroy_) return;
  object.markedForDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
  componentDestroyQueue_.emplace_back(component);
}

// Entries not yet due are kept in front in their old order. The due ones move to a separate list
// before destroy() is called on them. The tolerance absorbs rounding: an entry for 2.0 is taken at
// 1.9999995.
void Engine::runDelayedDestroys() {
  double now = time_.time();
  auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                   [&](const auto& entry) { return entry.second > now + 1e-6; });
  std::vector<Ref<GameObject>> ready;
  for (auto it = due; it != delayedDestroys_.end(); ++it)
    ready.push_back(it->first);
  delayedDestroys_.erase(due, delayedDestroys_.end());
  for (const Ref<GameObject>& object : ready)
    if (object) destroy(*object.get());
}

// Children hear of it before their parent, and onDisable() comes before onDestroy(). Components
// that never awoke get no onDestroy(). Nothing is freed here.
void Engine::sendDestroyCallbacks(GameObject& object) {
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    sendDestroyCallbacks(*object.children_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableSent_) {
      c.enableSent_ = false;
      c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    scheduler_->forget(c);
  }
  object.activeInHierarchy_ = false;
  object.markedForDestroy_ = true;
}

// Callbacks run while the tree is still attached, so they can reach parents and siblings.
void Engine::destroyNow(GameObject& object) {
  sendDestroyCallbacks(object);
  structureChanged();
  detachObject(object);  // the returned owner frees the tree here
}

void Engine::destroyNow(Component& component) {
  if (component.enableSent_) {
    component.enableSent_ = false;
    component.onDisable();
  }
  if (component.awoken_) component.onDestroy();
  // Must come before the erase below, which frees the component; the scheduler would otherwise
  // keep a routine of a dead owner.
  scheduler_->forget(component);
  structureChanged();
  auto& list = component.object_->components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

// Hands ownership to the caller, or null if no list holds the object. An object without a parent
// is sought among the active scene's roots, then among the persistent ones.
std::unique_ptr<GameObject> Engine::detachObject(GameObject& object) {
  auto takeFrom =
      [&](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &object) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
      }
    return nullptr;
  };
  std::unique_ptr<GameObject> owned;
  if (object.parent_)
    owned = takeFrom(object.parent_->children_);
  else if (!(owned = takeFrom(scenes_->active_->roots_)))
    owned = takeFrom(scenes_->persistent_);
  object.parent_ = nullptr;
  structureChanged();
  return owned;
}

void Engine::attachRoot(std::unique_ptr<GameObject> object) {
  scenes_->active_->roots_.push_back(std::move(object));
  structureChanged();
}

// Visits a parent before its children. The child count is read again at each step, so a visitor
// may append children.
static void visitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.childCount(); ++i)
    visitTree(*object.child(i), visit);
}

// Persistent roots come first, which also decides ties in find() and findWithTag(). The visitor
// must not add or remove roots, since that would invalidate these loops.
void Engine::forEachObject(const std::function<void(GameObject&)>& visit) const {
  for (const auto& root : scenes_->persistent_)
    visitTree(*root, visit);
  for (const auto& root : scenes_->active_->roots_)
    visitTree(*root, visit);
}

// Inactive objects are skipped. The walk cannot stop early, so the cost is the full scene even
// after a match.
GameObject* Engine::find(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
  });
  return found;
}

// For "Car/Body/Wheel" the root name is "Car" and findChild() gets "Body/Wheel". If one root of
// that name lacks the rest, the next is tried. Unlike find(), this does not skip inactive roots.
GameObject* Engine::findByPath(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  auto search = [&](const std::vector<std::unique_ptr<GameObject>>& roots) -> GameObject* {
    for (const auto& root : roots)
      if (root->name() == rootName) {
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->findChild(path.substr(slash + 1))) return found;
      }
    return nullptr;
  };
  if (GameObject* found = search(scenes_->persistent_)) return found;
  return search(scenes_->active_->roots_);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
  });
  return found;
}

// Results follow the walk order; no match gives an empty list.
std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) found.push_back(&o);
  });
  return found;
}

}  // namespace hs
