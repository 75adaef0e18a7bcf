#include "platform/engine/scene.h"

#include <map>

#include "platform/engine/json_value.h"
#include "platform/engine/reflection.h"
#include "platform/engine/runtime.h"

namespace hs {

namespace {

using nlohmann::json;

// One object entry of a scene file, flattened in scene order.
struct PendingObject {
  const json* node;
  std::string pointer;  // JSON pointer of the entry
  int parent;           // index of the parent entry, -1 for roots
  std::string scope;    // id prefix inside a prefab instance
  std::string idScope;  // prefix of the entry's own id (an instance root's is the outer one)
};

struct PendingField {
  Object* owner;
  const FieldInfo* field;
  Value value;
  std::string pointer;
  GameObject* object;
  std::string scope;
};

const std::vector<std::string> kObjectKeys = {"id",       "name",     "tag",      "active",
                                              "position", "rotation", "scale",    "components",
                                              "children", "prefab",   "overrides"};

}  // namespace

// Builds a scene from its JSON in two phases: objects and components first,
// then field values (references become handles once every object exists).
// Any fault throws DataError naming file, JSON pointer and object path.
class SceneBuilder : public RefResolver {
 public:
  SceneBuilder(Engine& engine, SceneInfo info) : engine_(engine), info_(std::move(info)) {}

  void parse(const std::filesystem::path& file) {
    file_ = file.string();
    root_ = readJsonFile(file);
    if (!root_.is_object()) fail("", "a scene file is an object {\"scene\", \"objects\"}");
    if (root_.contains("scene") && root_["scene"].is_string() && info_.name.empty())
      info_.name = root_["scene"].get<std::string>();
    if (!root_.contains("objects") || !root_["objects"].is_array())
      fail("/objects", "expected an array of objects");
    const json& objects = root_["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
      flatten(objects[i], "/objects/" + std::to_string(i), -1, "");
    scene_ = std::make_unique<Scene>();
    scene_->name_ = info_.name;
    scene_->buildIndex_ = info_.buildIndex;
    scene_->path_ = info_.path;
  }

  std::size_t objectCount() const { return pending_.size(); }
  std::size_t built() const { return built_; }

  // Builds up to `budget` objects; true when all are built.
  bool buildSome(std::size_t budget) {
    for (; built_ < pending_.size() && budget > 0; ++built_, --budget)
      buildObject(built_);
    return built_ == pending_.size();
  }

  std::unique_ptr<Scene> finish() {
    buildSome(pending_.size());
    for (PendingField& f : fields_) {
      scope_ = f.scope;
      try {
        f.field->assign(f.owner, f.value, *this);
      } catch (const DataError& e) {
        fail(f.pointer + e.pointer(), e.what(), f.object);
      }
    }
    return std::move(scene_);
  }

  GameObject* object(const std::string& id) override {
    if (!scope_.empty())
      if (auto it = ids_.find(scope_ + id); it != ids_.end()) return it->second;
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
  }

  Asset* asset(const std::string& path) override { return engine_.assets().load(path); }

 private:
  [[noreturn]] void fail(const std::string& pointer, const std::string& message,
                         const GameObject* object = nullptr) const {
    std::string text = file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message;
    if (object) text += " (object " + object->path() + ")";
    throw DataError(text, pointer);
  }

  const json& prefab(const std::string& path, const std::string& pointer) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    json loaded;
    try {
      loaded = readJsonFile(engine_.assets().resolve(path));
    } catch (const DataError& e) {
      fail(pointer + "/prefab", e.what());
    }
    if (!loaded.is_object()) fail(pointer + "/prefab", "a prefab file holds one object");
    return prefabs_[path] = std::move(loaded);
  }

  // A prefab instance: the prefab's object with the instance's own keys on
  // top and "overrides" merged into the prefab's components by type.
  const json& expandPrefab(const json& node, const std::string& pointer) {
    if (!node["prefab"].is_string()) fail(pointer + "/prefab", "expected a prefab path");
    json merged = prefab(node["prefab"].get<std::string>(), pointer);
    for (const char* key : {"id", "name", "tag", "active", "position", "rotation", "scale"})
      if (node.contains(key)) merged[key] = node[key];
    if (node.contains("overrides")) {
      if (!node["overrides"].is_object()) fail(pointer + "/overrides", "expected an object");
      for (const auto& [typeName, values] : node["overrides"].items()) {
        bool applied = false;
        for (auto& component : merged["components"])
          if (component.value("type", "") == typeName) {
            component.update(values);
            applied = true;
          }
        if (!applied) fail(pointer + "/overrides/" + typeName, "the prefab has no " + typeName);
      }
    }
    expanded_.push_back(std::make_unique<json>(std::move(merged)));
    return *expanded_.back();
  }

  void flatten(const json& raw, const std::string& pointer, int parent, std::string scope) {
    if (!raw.is_object()) fail(pointer, "expected an object");
    const json* node = &raw;
    // An instance's root keeps its id in the outer scope; the prefab's own ids
    // live under "INSTANCE/".
    std::string inner = scope;
    if (raw.contains("prefab")) {
      node = &expandPrefab(raw, pointer);
      inner +=
          (raw.contains("id") && raw["id"].is_string() ? raw["id"].get<std::string>() : pointer) +
          "/";
    }
    for (const auto& [key, value] : node->items())
      if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
        fail(pointer + "/" + key, "unknown key \"" + key + "\"");
    int index = static_cast<int>(pending_.size());
    pending_.push_back(PendingObject{node, pointer, parent, inner, scope});
    if (node->contains("children")) {
      const json& children = (*node)["children"];
      if (!children.is_array()) fail(pointer + "/children", "expected an array");
      for (std::size_t i = 0; i < children.size(); ++i)
        flatten(children[i], pointer + "/children/" + std::to_string(i), index, inner);
    }
  }

  template <class T>
  T read(const json& node, const char* key, const std::string& pointer, T fallback) {
    if (!node.contains(key)) return fallback;
    T out{};
    try {
      Codec<T>::decode(valueFromJson(node[key]), out, *this);
    } catch (const DataError& e) {
      fail(pointer + "/" + key, e.what());
    }
    return out;
  }

  void buildObject(std::size_t index) {
    const PendingObject& entry = pending_[index];
    const json& node = *entry.node;
    const std::string& p = entry.pointer;
    auto object =
        std::make_unique<GameObject>(engine_, read<std::string>(node, "name", p, "GameObject"));
    GameObject& built = *object;
    built.setTag(read<std::string>(node, "tag", p, "Untagged"));
    built.activeSelf_ = read<bool>(node, "active", p, true);
    built.transform().setLocalPosition(read<Vec3>(node, "position", p, Vec3::zero()));
    built.transform().setLocalRotation(read<Quat>(node, "rotation", p, Quat::identity()));
    built.transform().setLocalScale(read<Vec3>(node, "scale", p, Vec3::one()));
    if (node.contains("id")) {
      if (!node["id"].is_string()) fail(p + "/id", "expected a string id");
      std::string id = entry.idScope + node["id"].get<std::string>();
      if (!ids_.emplace(id, &built).second) fail(p + "/id", "duplicate id \"" + id + "\"");
    }
    if (entry.parent >= 0) {
      GameObject* parent = objects_[static_cast<std::size_t>(entry.parent)];
      built.parent_ = parent;
      parent->children_.push_back(std::move(object));
    } else {
      scene_->roots_.push_back(std::move(object));
    }
    objects_.push_back(&built);
    if (node.contains("components"))
      buildComponents(built, node["components"], p + "/components", entry.scope);
  }

  void buildComponents(GameObject& object, const json& list, const std::string& pointer,
                       const std::string& scope) {
    if (!list.is_array()) fail(pointer, "expected an array of components", &object);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& node = list[i];
      std::string p = pointer + "/" + std::to_string(i);
      if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
        fail(p + "/type", "a component names its \"type\"", &object);
      std::string typeName = node["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::global().find(typeName);
      if (!type || type->kind != TypeKind::Component || !type->create)
        fail(p + "/type", "unknown component type \"" + typeName + "\"", &object);
      std::unique_ptr<Object> created = type->create();
      auto* component = static_cast<Component*>(created.release());
      component->object_ = &object;
      component->type_ = type;
      component->hooks_ = type->hooks;
      object.components_.push_back(std::unique_ptr<Component>(component));
      for (const auto& [name, value] : node.items()) {
        if (name == "type") continue;
        if (name == "enabled") {
          if (!value.is_boolean()) fail(p + "/enabled", "expected bool", &object);
          component->enabled_ = value.get<bool>();
          continue;
        }
        const FieldInfo* field = type->field(name);
        if (!field) fail(p + "/" + name, "unknown field \"" + name + "\" of " + typeName, &object);
        fields_.push_back(
            PendingField{component, field, valueFromJson(value), p + "/" + name, &object, scope});
      }
    }
  }

  Engine& engine_;
  SceneInfo info_;
  std::string file_;
  json root_;
  std::map<std::string, json> prefabs_;
  std::vector<std::unique_ptr<json>> expanded_;
  std::vector<PendingObject> pending_;
  std::vector<GameObject*> objects_;
  std::vector<PendingField> fields_;
  std::map<std::string, GameObject*> ids_;
  std::unique_ptr<Scene> scene_;
  std::size_t built_ = 0;
  std::string scope_;
};

// A background load in progress: parse, then build a batch of objects per
// frame, then hold at 0.9 until activation is allowed.
class SceneLoadJob {
 public:
  static constexpr std::size_t kObjectsPerFrame = 256;

  SceneLoadJob(Engine& engine, SceneInfo info, std::shared_ptr<AsyncOperation> operation)
      : info_(info), builder_(engine, std::move(info)), operation_(std::move(operation)) {}

  SceneInfo info_;
  SceneBuilder builder_;
  std::shared_ptr<AsyncOperation> operation_;
  bool parsed_ = false;
  std::unique_ptr<Scene> ready_;
};

std::filesystem::path sceneFile(Engine& engine, const SceneInfo& info) {
  std::filesystem::path path(info.path);
  return path.is_absolute() ? path : engine.assets().resolve(info.path);
}

// ---- SceneManager ------------------------------------------------------------

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<Scene>()) {}

SceneManager::~SceneManager() = default;

void SceneManager::loadBuildList() {
  std::filesystem::path file = engine_.assets().root() / "build.json";
  json list = readJsonFile(file);
  const std::string where = file.string() + ": ";
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    throw DataError(where + "/scenes: expected an array of scenes");
  std::vector<SceneInfo> scenes;
  for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
    const json& entry = list["scenes"][i];
    std::string p = "/scenes/" + std::to_string(i);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("path") || !entry["path"].is_string())
      throw DataError(where + p + ": a scene entry is {\"name\", \"path\"}");
    SceneInfo info{entry["name"].get<std::string>(), entry["path"].get<std::string>(),
                   static_cast<int>(i)};
    for (const SceneInfo& other : scenes)
      if (other.name == info.name)
        throw DataError(where + p + "/name: duplicate scene name \"" + info.name + "\"");
    scenes.push_back(std::move(info));
  }
  buildList_ = std::move(scenes);
}

const SceneInfo* SceneManager::findInBuildList(std::string_view name) const {
  for (const SceneInfo& info : buildList_)
    if (info.name == name) return &info;
  return nullptr;
}

static const SceneInfo* byIndex(const std::vector<SceneInfo>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? &list[static_cast<std::size_t>(index)]
             : nullptr;
}

void SceneManager::queue(SceneInfo info) {
  pending_ = std::move(info);
}

void SceneManager::loadScene(std::string_view name) {
  if (const SceneInfo* info = findInBuildList(name))
    queue(*info);
  else
    engine_.log().error("Scene \"" + std::string(name) + "\" is not in the build list");
}

void SceneManager::loadScene(int buildIndex) {
  if (const SceneInfo* info = byIndex(buildList_, buildIndex))
    queue(*info);
  else
    engine_.log().error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
}

SceneInfo SceneManager::infoForFile(const std::filesystem::path& file) const {
  std::filesystem::path absolute = std::filesystem::absolute(file);
  for (const SceneInfo& info : buildList_)
    if (std::filesystem::absolute(engine_.assets().root() / info.path) == absolute) return info;
  return SceneInfo{"", absolute.string(), -1};
}

void SceneManager::loadSceneFile(const std::filesystem::path& file) {
  queue(infoForFile(file));
}

std::unique_ptr<Scene> SceneManager::build(const SceneInfo& info) const {
  SceneBuilder builder(engine_, info);
  builder.parse(sceneFile(engine_, info));
  return builder.finish();
}

void SceneManager::loadSceneNow(const SceneInfo& info) {
  activate(build(info));
}

void SceneManager::loadSceneFileNow(const std::filesystem::path& file) {
  loadSceneNow(infoForFile(file));
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<AsyncOperation>();
  const SceneInfo* info = findInBuildList(name);
  if (!info) {
    operation->error_ = "Scene \"" + std::string(name) + "\" is not in the build list";
    engine_.log().error(*operation->error_);
    return operation;
  }
  job_ = std::make_unique<SceneLoadJob>(engine_, *info, operation);
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
  const SceneInfo* info = byIndex(buildList_, buildIndex);
  if (!info) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->error_ = "Scene index " + std::to_string(buildIndex) + " is not in the build list";
    engine_.log().error(*operation->error_);
    return operation;
  }
  return loadSceneAsync(info->name);
}

void SceneManager::advanceBackgroundLoad() {
  if (!job_ || job_->ready_) return;
  AsyncOperation& op = *job_->operation_;
  try {
    if (!job_->parsed_) {
      job_->builder_.parse(sceneFile(engine_, job_->info_));
      job_->parsed_ = true;
      op.progress_ = 0.1f;
      return;
    }
    bool done = job_->builder_.buildSome(SceneLoadJob::kObjectsPerFrame);
    std::size_t total = std::max<std::size_t>(job_->builder_.objectCount(), 1);
    op.progress_ =
        0.1f + 0.8f * static_cast<float>(job_->builder_.built()) / static_cast<float>(total);
    if (done) {
      job_->ready_ = job_->builder_.finish();
      op.progress_ = 0.9f;
    }
  } catch (const DataError& e) {
    op.error_ = e.what();
    engine_.log().error(e.what());
    job_.reset();
  }
}

void SceneManager::applyPendingLoad() {
  if (job_ && job_->ready_ && job_->operation_->allowSceneActivation) {
    std::shared_ptr<AsyncOperation> op = job_->operation_;
    std::unique_ptr<Scene> scene = std::move(job_->ready_);
    job_.reset();
    pending_.reset();
    activate(std::move(scene));
    op->progress_ = 1.0f;
    op->done_ = true;
    return;
  }
  if (!pending_) return;
  SceneInfo info = std::move(*pending_);
  pending_.reset();
  try {
    activate(build(info));
  } catch (const DataError& e) {
    engine_.log().error(e.what());
  }
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(active_);
  for (const auto& root : old->roots_)
    engine_.sendDestroyCallbacks(*root);
  active_ = std::move(scene);
  engine_.structureChanged();
  old.reset();
  // Roots can be re-ordered by awake code (an object kept across loads), so
  // walk a snapshot of the scene order.
  std::vector<GameObject*> roots;
  for (const auto& root : active_->roots_)
    roots.push_back(root.get());
  for (GameObject* root : roots)
    root->enterLiveScene();
  for (GameObject* root : roots)
    root->refreshActiveInHierarchy(true);
}

void SceneManager::keepAcrossLoads(GameObject& object) {
  if (isPersistent(object)) return;
  std::unique_ptr<GameObject> owned = engine_.detachObject(object);
  if (!owned) return;
  persistent_.push_back(std::move(owned));
  engine_.structureChanged();
}

bool SceneManager::isPersistent(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->parent())
    root = root->parent();
  for (const auto& p : persistent_)
    if (p.get() == root) return true;
  return false;
}

}  // namespace hs
