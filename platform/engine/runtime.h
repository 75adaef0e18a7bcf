// The engine context: owns the scenes, time, log, store, assets and platform
// services of one running game, and runs the frame loop. Several engines may
// exist side by side (tests); nothing here is global.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/asset.h"
#include "platform/engine/audio.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene.h"
#include "platform/engine/store.h"
#include "platform/engine/time.h"

namespace hs {

class Scheduler;

// ./assets when the working directory holds the game's assets, else the
// source tree's assets directory.
std::filesystem::path defaultAssetsDirectory();

struct EngineConfig {
  // assets/ of the game; empty: the source tree's assets directory.
  std::filesystem::path assetsDir;
  // Where the saved-settings store lives; empty: resolveDataDirectory({}).
  std::filesystem::path dataDir;
  bool headless = true;
  // Headless frame length in seconds.
  float frameTime = 1.0f / 60.0f;
  std::uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  Store& store() { return *store_; }
  Assets& assets() { return assets_; }
  SceneManager& scenes() { return *scenes_; }
  Input& input() { return input_; }
  Audio& audio() { return audio_; }
  Application& application() { return application_; }
  const Application& application() const { return application_; }
  Physics& physics() { return *physics_; }

  // One frame: headless of config.frameTime, else of `seconds` (capped at 0.1 s).
  void frame();
  void frame(float seconds);
  // The desktop front end draws here, between lateUpdate and the end of frame.
  void setDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

  // Creates a root object in the active scene.
  GameObject& createObject(std::string name);
  // Copies an object tree (fields through reflection; references inside the
  // copy point into the copy). The copy is named "<name>(Clone)".
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation);
  // Destroys at the end of this frame (after `delaySeconds` of game time).
  void destroy(GameObject& object, float delaySeconds = 0);
  void destroy(Component& component);

  // First object active in hierarchy, in scene order (persistent objects first).
  GameObject* find(std::string_view name) const;
  // An object by "/"-separated path from a root, active or not.
  GameObject* findByPath(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const;
  template <class T>
  std::vector<T*> findObjectsOfType() const;
  // Visits every object in scene order (persistent objects first).
  void forEachObject(const std::function<void(GameObject&)>& visit) const;

  Scheduler& scheduler() { return *scheduler_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void runPendingStarts();
  void runFixedSteps();
  void dispatch(std::uint32_t hook);
  void endOfFrame();
  void rebuildDispatchLists();
  void structureChanged() { dispatchDirty_ = true; }
  void runDelayedDestroys();
  void sendDestroyCallbacks(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  // Takes an object out of its parent or root list (ownership to the caller).
  std::unique_ptr<GameObject> detachObject(GameObject& object);
  void attachRoot(std::unique_ptr<GameObject> object);
  // Copies names, tags, flags and transforms of a tree (no components yet).
  std::unique_ptr<GameObject> copyTree(
      const GameObject& original, bool isRoot, std::map<std::string, GameObject*>& byOriginalPath,
      std::vector<std::pair<const GameObject*, GameObject*>>& pairs);

  EngineConfig config_;
  Time time_;
  Log log_;
  std::unique_ptr<Store> store_;
  Assets assets_;
  Input input_;
  Audio audio_;
  Application application_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Scheduler> scheduler_;
  std::function<void()> draw_;

  bool dispatchDirty_ = true;
  std::vector<Component*> updateList_, fixedUpdateList_, lateUpdateList_, startList_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
};

template <class T>
T* Engine::findObjectOfType() const {
  T* found = nullptr;
  forEachObject([&](GameObject& object) {
    if (!found && object.activeInHierarchy()) found = object.getComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> found;
  forEachObject([&](GameObject& object) {
    if (object.activeInHierarchy())
      for (T* component : object.getComponents<T>())
        found.push_back(component);
  });
  return found;
}

}  // namespace hs
