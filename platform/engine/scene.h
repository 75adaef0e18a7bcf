// Scenes: the build list (assets/build.json), scene files, immediate and
// background loads, and objects kept across loads.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace hs {

struct SceneInfo {
  std::string name;
  std::string path;  // relative to the assets directory
  int buildIndex = -1;
};

// A loaded scene: its root objects in order.
class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Scene file, relative to assets/ or absolute for fixture scenes.
  const std::string& path() const { return path_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class SceneManager;
  friend class SceneBuilder;
  friend class Engine;
  friend class GameObject;
  std::string name_;
  int buildIndex_ = -1;
  std::string path_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a background load. `progress` rises with the real work (parse,
// then build) and holds at exactly 0.9 while activation is not allowed; the
// switch happens at the end of a frame, after which progress is 1 and isDone.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Set when the scene failed to load; the current scene stays.
  const std::optional<std::string>& error() const { return error_; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  std::optional<std::string> error_;
};

class Engine;
class SceneLoadJob;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Reads assets/build.json; throws DataError when it is malformed.
  void loadBuildList();
  const std::vector<SceneInfo>& buildList() const { return buildList_; }
  const SceneInfo* findInBuildList(std::string_view name) const;

  Scene& activeScene() { return *active_; }
  const Scene& activeScene() const { return *active_; }
  const std::vector<std::unique_ptr<GameObject>>& persistentObjects() const { return persistent_; }

  // Immediate loads, applied at the end of this frame. An unknown name or
  // index is logged and ignored; a scene file with bad data is logged and the
  // current scene stays.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  void loadSceneFile(const std::filesystem::path& file);
  // Loads and activates right now (between frames: start-up, tests, tools).
  // Throws DataError on bad data and leaves the current scene as it was.
  void loadSceneNow(const SceneInfo& scene);
  void loadSceneFileNow(const std::filesystem::path& file);

  // Background loads: the work is spread over the following frames.
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

  // Moves a root object (or detaches and moves any object) to the persistent set.
  void keepAcrossLoads(GameObject& object);
  bool isPersistent(const GameObject& object) const;

  // Parses and builds a scene file without activating it; throws DataError.
  std::unique_ptr<Scene> build(const SceneInfo& info) const;

 private:
  friend class Engine;
  void advanceBackgroundLoad();
  void applyPendingLoad();
  void activate(std::unique_ptr<Scene> scene);
  SceneInfo infoForFile(const std::filesystem::path& file) const;
  void queue(SceneInfo info);

  Engine& engine_;
  std::vector<SceneInfo> buildList_;
  std::unique_ptr<Scene> active_;
  std::vector<std::unique_ptr<GameObject>> persistent_;
  std::optional<SceneInfo> pending_;
  std::unique_ptr<SceneLoadJob> job_;
};

}  // namespace hs
