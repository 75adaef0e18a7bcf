/*
 * Turns scene JSON into a live object tree and switches the engine from one scene to the next. A
 * SceneBuilder first flattens the file into a list of entries, expanding prefabs on the way, then
 * creates objects and components from that list, and last assigns the stored field values, when
 * every id is known. SceneManager drives it either in one go or through a SceneLoadJob that
 * advances in small steps. Both ways end in activate(), which retires the old scene and wakes the
 * new one. A failed build throws before activate() is reached, so the current scene stays in
 * place.
 */
#include "platform/engine/scene.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/engine/json_value.h"
#include "platform/engine/reflection.h"
#include "platform/engine/runtime.h"

namespace hs {

namespace {

using nlohmann::json;

// Limits that keep a malformed scene from exhausting the stack or the memory
// (prefabs that include each other many times over multiply their objects).
constexpr int kMaxObjectDepth = 100;
// Checked before each entry is added, so a scene may hold exactly 100000 objects and the next one
// is refused. Objects that come from prefabs count as well.
constexpr std::size_t kMaxObjects = 100000;

// A prefab file parsed once per process: assets do not change while the game
// runs, and a level scene instantiates the same prefabs on every load. A file
// written again since it was read (a test's scratch prefab) is read afresh.
std::shared_ptr<const json> parsedPrefabFile(const std::filesystem::path& file) {
  // The write time and the size together decide whether a stored document is still current; a
  // change in either one causes a new read.
  struct Parsed {
    std::filesystem::file_time_type written;
    std::uintmax_t size;
    std::shared_ptr<const json> document;
  };
  // Held during the read as well, so two threads asking for the same file do not parse it twice or
  // see a half-written entry.
  static std::mutex mutex;
  static std::map<std::string, Parsed> parsed;
  std::error_code error;
  auto written = std::filesystem::last_write_time(file, error);
  auto size = error ? 0 : std::filesystem::file_size(file, error);
  // Without a time and size there is nothing to compare later, so this result is not stored, and a
  // file that cannot be read is left for readJsonFile to deal with.
  if (error) return std::make_shared<const json>(readJsonFile(file));
  std::lock_guard lock(mutex);
  // The lookup creates an empty entry for a new file. If the read below throws, that entry keeps
  // its null document, and the next call tries again.
  auto& entry = parsed[file.string()];
  if (!entry.document || entry.written != written || entry.size != size)
    entry = Parsed{written, size, std::make_shared<const json>(readJsonFile(file))};
  // Shared ownership lets a builder go on using its document even if a later call replaces the
  // entry with a newer one.
  return entry.document;
}

// One object entry of a scene file, flattened in scene order. Its JSON pointer
// is rebuilt from the parent chain only when an error names it, so a deep tree
// costs memory in proportion to its size.
struct PendingObject {
  // Points into the builder's root_ or into one of its expanded_ copies, so neither may be changed
  // or moved while entries exist.
  const json* node;
  int parent;            // index of the parent entry, -1 for roots
  std::size_t position;  // index in the parent's "children", or in "objects" for roots
  int instance;          // innermost prefab instance holding the entry, -1 for none
  int idInstance;        // the instance whose scope holds the entry's own id: an
                         // instance's root keeps its id in the outer scope
};

// A prefab instance: its file, the id prefix of its objects, and the instance
// it sits in (-1 for the scene itself).
struct PrefabInstance {
  std::string path;
  // Ends in "/" and includes the outer scopes: instance "lamp" inside instance "room" gives
  // "room/lamp/".
  std::string scope;
  int outer;
};

// A field value read from a component but not yet assigned. It waits because it may refer to an
// object that comes later in the file.
struct PendingField {
  Object* owner;
  const FieldInfo* field;
  Value value;
  std::size_t object;  // index of the entry
  std::string member;  // pointer below the entry: "/components/N/FIELD"
};

// Any other key in an object is an error, so a misspelt key stops the load instead of being
// ignored.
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

  // Reads and flattens the whole file without creating any game object, so structural faults
  // surface before building starts. The file's "scene" name is used only when the given info has
  // no name; a name from the build list wins. Must run once, before buildSome() or finish().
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
      flatten(objects[i], -1, i, -1, 1);
    scene_ = std::make_unique<Scene>();
    scene_->name_ = info_.name;
    scene_->buildIndex_ = info_.buildIndex;
    scene_->path_ = info_.path;
  }

  std::size_t objectCount() const { return pending_.size(); }
  std::size_t built() const { return built_; }

  // Builds up to `budget` objects; true when all are built.
  bool buildSome(std::size_t budget) {
    // built_ keeps its place between calls, so a load can be spread over many of them. With 600
    // entries and a budget of 256, the calls build 256, 256 and 88 objects, and the third returns
    // true.
    for (; built_ < pending_.size() && budget > 0; ++built_, --budget)
      buildObject(built_);
    return built_ == pending_.size();
  }

  // Builds whatever is left, assigns all stored fields and hands the scene to the caller. The
  // builder gives up its scene here, so this can be called only once.
  std::unique_ptr<Scene> finish() {
    buildSome(pending_.size());
    for (PendingField& f : fields_) {
      // References are looked up in the scope of the instance that holds the entry. For an
      // instance's root that is the inner scope, so its components can name the prefab's own
      // objects by their short ids.
      scope_ = scopeOf(pending_[f.object].instance);
      try {
        f.field->assign(f.owner, f.value, *this);
      } catch (const DataError& e) {
        // The pointer is put together from three parts: the entry, the component field below it,
        // and the place inside the value where the decoding failed.
        fail(pointerOf(f.object) + f.member + e.pointer(), e.what(), objects_[f.object]);
      }
    }
    return std::move(scene_);
  }

  // Tries the id inside the current prefab scope first, then exactly as written. In scope
  // "door1/", the id "handle" finds "door1/handle" before a scene object called "handle". The
  // scene itself can reach the inner object by writing "door1/handle". Scopes between the
  // innermost and the scene are not tried. An unknown id gives null.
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

  // The JSON pointer of entry `index`, in the scene file's terms.
  std::string pointerOf(std::size_t index) const {
    // The walk goes from the entry up to its root, so the positions are collected in reverse and
    // read backwards. Child 2 of root 0 collects 2, 0 and becomes "/objects/0/children/2".
    std::vector<std::size_t> positions;
    for (int at = static_cast<int>(index); at >= 0;
         at = pending_[static_cast<std::size_t>(at)].parent)
      positions.push_back(pending_[static_cast<std::size_t>(at)].position);
    std::string pointer = "/objects";
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
      pointer += (it == positions.rbegin() ? "/" : "/children/") + std::to_string(*it);
    return pointer;
  }

  // Gives the pointer of an entry that is not in pending_ yet, where pointerOf() cannot be used.
  std::string childPointer(int parent, std::size_t position) const {
    return (parent < 0 ? std::string("/objects/")
                       : pointerOf(static_cast<std::size_t>(parent)) + "/children/") +
           std::to_string(position);
  }

  const std::string& scopeOf(int instance) const {
    static const std::string none;
    return instance < 0 ? none : instances_[static_cast<std::size_t>(instance)].scope;
  }

  const json& prefab(const std::string& path, const std::string& pointer) {
    // This per-builder map keeps each document alive and makes one load use the same version of a
    // prefab throughout, even if the file is rewritten meanwhile.
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return *it->second;
    std::shared_ptr<const json> loaded;
    try {
      loaded = parsedPrefabFile(engine_.assets().resolve(path));
    } catch (const DataError& e) {
      fail(pointer + "/prefab", e.what());
    }
    if (!loaded->is_object()) fail(pointer + "/prefab", "a prefab file holds one object");
    return *(prefabs_[path] = std::move(loaded));
  }

  // Opens a prefab instance inside `outer`; a prefab that includes itself,
  // directly or through others, is refused with the chain of files.
  int enterPrefab(const json& node, const std::string& pointer, int outer) {
    if (!node["prefab"].is_string()) fail(pointer + "/prefab", "expected a prefab path");
    std::string path = node["prefab"].get<std::string>();
    std::string chain = path;
    // Walks outwards through the enclosing instances. If a.json holds b.json and that holds a.json
    // again, the chain grows from "a.json" to "b.json -> a.json" to "a.json -> b.json -> a.json",
    // and the match on the last step refuses it. Without this check the expansion would go on
    // until the depth limit.
    for (int at = outer; at >= 0; at = instances_[static_cast<std::size_t>(at)].outer) {
      const std::string& enclosing = instances_[static_cast<std::size_t>(at)].path;
      chain = enclosing + " -> " + chain;
      if (enclosing == path) fail(pointer + "/prefab", "the prefab includes itself: " + chain);
    }
    // An instance without an id uses its JSON pointer as the prefix, which differs for every
    // entry, so the inner ids of two unnamed instances do not collide.
    std::string id =
        node.contains("id") && node["id"].is_string() ? node["id"].get<std::string>() : pointer;
    instances_.push_back(PrefabInstance{path, scopeOf(outer) + id + "/", outer});
    return static_cast<int>(instances_.size()) - 1;
  }

  // A prefab instance: the prefab's object with the instance's own keys on
  // top and "overrides" merged into the prefab's components by type.
  const json& expandPrefab(const json& node, const std::string& pointer) {
    // A full copy, because the parsed document is shared with other instances and later loads and
    // must not take on this instance's changes.
    json merged = prefab(node["prefab"].get<std::string>(), pointer);
    for (const char* key : {"id", "name", "tag", "active", "position", "rotation", "scale"})
      if (node.contains(key)) merged[key] = node[key];
    if (node.contains("overrides")) applyOverrides(merged, node["overrides"], pointer);
    // Each copy sits in its own allocation, so the returned reference, and the entry pointers into
    // it, stay valid when the vector grows.
    expanded_.push_back(std::make_unique<json>(std::move(merged)));
    return *expanded_.back();
  }

  // Changes every component of the named type, not only the first. An override for a type the
  // prefab lacks is an error, so a stale override is noticed when a component is removed from the
  // prefab.
  void applyOverrides(json& merged, const json& overrides, const std::string& pointer) {
    if (!overrides.is_object()) fail(pointer + "/overrides", "expected an object");
    if (merged.contains("components") && !merged["components"].is_array())
      fail(pointer + "/prefab", "the prefab's \"components\" is not an array");
    for (const auto& [typeName, values] : overrides.items()) {
      std::string at = pointer + "/overrides" + pointerStep(typeName);
      if (!values.is_object()) fail(at, "expected an object of field values");
      bool applied = false;
      if (merged.contains("components"))
        for (json& component : merged["components"])
          if (component.is_object() && component.contains("type") &&
              component["type"] == typeName) {
            // Replaces whole field values: an override for a field that holds an object drops the
            // parts it does not repeat. Fields it does not name keep the prefab's value.
            component.update(values);
            applied = true;
          }
      if (!applied) fail(at, "the prefab has no " + typeName);
    }
  }

  // Adds an entry and then its children, depth first, so a parent's index is always lower than its
  // children's. buildObject() relies on this to find the parent already created. Roots start at
  // depth 1, so 100 levels pass and the 101st is refused.
  void flatten(const json& raw, int parent, std::size_t position, int instance, int depth) {
    if (!raw.is_object()) fail(childPointer(parent, position), "expected an object");
    if (depth > kMaxObjectDepth)
      fail(childPointer(parent, position),
           "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (pending_.size() >= kMaxObjects)
      fail(childPointer(parent, position),
           "the scene holds more than " + std::to_string(kMaxObjects) + " objects");
    const json* node = &raw;
    // An instance's root keeps its id in the outer scope; the prefab's own ids
    // live under "INSTANCE/".
    const int outer = instance;
    if (raw.contains("prefab")) {
      std::string pointer = childPointer(parent, position);
      instance = enterPrefab(raw, pointer, instance);
      // From here on the entry is read from the merged copy, so its children and components come
      // from the prefab, and the key check below covers the prefab file too.
      node = &expandPrefab(raw, pointer);
    }
    for (const auto& [key, value] : node->items())
      if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
        fail(childPointer(parent, position) + pointerStep(key), "unknown key \"" + key + "\"");
    int index = static_cast<int>(pending_.size());
    // The parent is stored as an index rather than a pointer because the recursive calls below
    // make pending_ grow and move.
    pending_.push_back(PendingObject{node, parent, position, instance, outer});
    if (node->contains("children")) {
      const json& children = (*node)["children"];
      if (!children.is_array())
        fail(pointerOf(pending_.size() - 1) + "/children", "expected an array");
      for (std::size_t i = 0; i < children.size(); ++i)
        flatten(children[i], index, i, instance, depth + 1);
    }
  }

  // Gives the fallback only when the key is absent. A value of the wrong kind is an error that
  // names the key, never a silent default.
  template <class T>
  T read(const json& node, const char* key, std::size_t index, T fallback) {
    if (!node.contains(key)) return fallback;
    T out{};
    try {
      Codec<T>::decode(valueFromJson(node[key]), out, *this);
    } catch (const DataError& e) {
      fail(pointerOf(index) + "/" + key, e.what());
    }
    return out;
  }

  // Must be called in index order, without gaps: objects_ gets one pointer per call, so its
  // indices match those of pending_.
  void buildObject(std::size_t index) {
    const PendingObject& entry = pending_[index];
    const json& node = *entry.node;
    auto object =
        std::make_unique<GameObject>(engine_, read<std::string>(node, "name", index, "GameObject"));
    GameObject& built = *object;
    built.setTag(read<std::string>(node, "tag", index, "Untagged"));
    // Sets the object's own flag only. Whether it is active in the hierarchy is worked out in
    // activate(), when the whole tree exists.
    built.activeSelf_ = read<bool>(node, "active", index, true);
    built.transform().setLocalPosition(read<Vec3>(node, "position", index, Vec3::zero()));
    built.transform().setLocalRotation(read<Quat>(node, "rotation", index, Quat::identity()));
    built.transform().setLocalScale(read<Vec3>(node, "scale", index, Vec3::one()));
    if (node.contains("id")) {
      if (!node["id"].is_string()) fail(pointerOf(index) + "/id", "expected a string id");
      // Uses the outer scope for an instance's root and the inner scope for the rest: instance
      // "door1" registers as "door1" and its child "handle" as "door1/handle".
      std::string id = scopeOf(entry.idInstance) + node["id"].get<std::string>();
      if (!ids_.emplace(id, &built).second)
        fail(pointerOf(index) + "/id", "duplicate id \"" + id + "\"");
    }
    if (entry.parent >= 0) {
      GameObject* parent = objects_[static_cast<std::size_t>(entry.parent)];
      built.parent_ = parent;
      // Only ownership moves; the object stays at its address, so the reference and the pointers
      // in ids_ and objects_ remain valid.
      parent->children_.push_back(std::move(object));
    } else {
      scene_->roots_.push_back(std::move(object));
    }
    objects_.push_back(&built);
    if (node.contains("components")) buildComponents(built, node["components"], index);
  }

  // Creates the components but only collects their field values for finish(). The keys "type" and
  // "enabled" are handled here and are not looked up as fields.
  void buildComponents(GameObject& object, const json& list, std::size_t index) {
    if (!list.is_array())
      fail(pointerOf(index) + "/components", "expected an array of components", &object);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& node = list[i];
      std::string member = "/components/" + std::to_string(i);
      if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
        fail(pointerOf(index) + member + "/type", "a component names its \"type\"", &object);
      std::string typeName = node["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::global().find(typeName);
      if (!type || type->kind != TypeKind::Component || !type->create)
        fail(pointerOf(index) + member + "/type", "unknown component type \"" + typeName + "\"",
             &object);
      std::unique_ptr<Object> created = type->create();
      // The check of the type's kind above is what makes this downcast valid.
      auto* component = static_cast<Component*>(created.release());
      component->object_ = &object;
      component->type_ = type;
      component->hooks_ = type->hooks;
      object.components_.push_back(std::unique_ptr<Component>(component));
      for (const auto& [name, value] : node.items()) {
        if (name == "type") continue;
        if (name == "enabled") {
          if (!value.is_boolean())
            fail(pointerOf(index) + member + "/enabled", "expected bool", &object);
          component->enabled_ = value.get<bool>();
          continue;
        }
        const FieldInfo* field = type->field(name);
        if (!field)
          fail(pointerOf(index) + member + pointerStep(name),
               "unknown field \"" + name + "\" of " + typeName, &object);
        fields_.push_back(PendingField{component, field, valueFromJson(value), index,
                                       member + pointerStep(name)});
      }
    }
  }

  Engine& engine_;
  SceneInfo info_;
  std::string file_;
  json root_;
  std::map<std::string, std::shared_ptr<const json>> prefabs_;
  std::vector<std::unique_ptr<json>> expanded_;
  std::vector<PrefabInstance> instances_;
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

  // The info is copied into the first member before it is moved into the builder. Members are
  // initialised in the order of their declaration, so info_ must stay declared before builder_.
  SceneLoadJob(Engine& engine, SceneInfo info, std::shared_ptr<AsyncOperation> operation)
      : info_(info), builder_(engine, std::move(info)), operation_(std::move(operation)) {}

  SceneInfo info_;
  SceneBuilder builder_;
  std::shared_ptr<AsyncOperation> operation_;
  bool parsed_ = false;
  std::unique_ptr<Scene> ready_;
};

// Relative paths are resolved through the assets; absolute ones, which infoForFile() produces for
// files outside the build list, are used as they are.
std::filesystem::path sceneFile(Engine& engine, const SceneInfo& info) {
  std::filesystem::path path(info.path);
  return path.is_absolute() ? path : engine.assets().resolve(info.path);
}

// ---- SceneManager ------------------------------------------------------------

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<Scene>()) {}

// Defined here because destroying the background job needs the full SceneLoadJob type, which
// exists only in this file.
SceneManager::~SceneManager() = default;

void SceneManager::loadBuildList() {
  std::filesystem::path file = engine_.assets().root() / "build.json";
  json list = readJsonFile(file);
  const std::string where = file.string() + ": ";
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    throw DataError(where + "/scenes: expected an array of scenes");
  // Filled on the side and stored only at the end, so a faulty build list leaves the previous one
  // untouched.
  std::vector<SceneInfo> scenes;
  for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
    const json& entry = list["scenes"][i];
    std::string p = "/scenes/" + std::to_string(i);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("path") || !entry["path"].is_string())
      throw DataError(where + p + ": a scene entry is {\"name\", \"path\"}");
    SceneInfo info{entry["name"].get<std::string>(), entry["path"].get<std::string>(),
                   static_cast<int>(i)};
    try {
      // Called for its check alone; the result is dropped. A bad path is thus reported when the
      // list is read, not when the scene is first loaded.
      engine_.assets().resolve(info.path);
    } catch (const DataError& e) {
      throw DataError(where + p + "/path: " + e.what());
    }
    // Names must be unique because lookups stop at the first match, and loading by index in the
    // background goes through the name.
    for (const SceneInfo& other : scenes)
      if (other.name == info.name)
        throw DataError(where + p + "/name: duplicate scene name \"" + info.name + "\"");
    scenes.push_back(std::move(info));
  }
  if (scenes.empty()) throw DataError(where + "/scenes: the build list names no scenes");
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

// There is one slot, so a second request before applyPendingLoad() replaces the first. Nothing is
// read from disk here.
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
  // The empty name lets parse() take the name from the file, and -1 marks a scene without a place
  // in the build list.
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

// Switches at once instead of waiting for applyPendingLoad(). A DataError goes to the caller, and
// since the build comes first, the active scene is then unchanged.
void SceneManager::loadSceneNow(const SceneInfo& info) {
  activate(build(info));
}

void SceneManager::loadSceneFileNow(const std::filesystem::path& file) {
  loadSceneNow(infoForFile(file));
}

// An unknown name still returns an operation, with its error set, so callers never get null.
// Nothing is parsed until advanceBackgroundLoad() runs.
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
    // At least 1, so that a scene without objects does not divide zero by zero.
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
    // Must come last: op refers to an operation that the job may be the only one to keep alive.
    job_.reset();
  }
}

// Performs at most one scene switch per call. A finished background load goes first and discards a
// queued ordinary load.
void SceneManager::applyPendingLoad() {
  if (job_ && job_->ready_ && job_->operation_->allowSceneActivation) {
    // Keeps the operation alive after the job is gone, so its progress and done flag can still be
    // set.
    std::shared_ptr<AsyncOperation> op = job_->operation_;
    std::unique_ptr<Scene> scene = std::move(job_->ready_);
    // The job and the queued request are cleared before activate(), so a load requested by the new
    // scene's own startup code is kept for a later call.
    job_.reset();
    pending_.reset();
    activate(std::move(scene));
    op->progress_ = 1.0f;
    op->done_ = true;
    return;
  }
  if (!pending_) return;
  SceneInfo info = std::move(*pending_);
  // Cleared before the build and switch for the same reason; a failed load is also not retried on
  // the next call.
  pending_.reset();
  try {
    activate(build(info));
  } catch (const DataError& e) {
    engine_.log().error(e.what());
  }
}

// Destroy callbacks run while all of the old tree still exists, and its memory is released only
// after the new scene is in place and the dispatch lists, which hold raw component pointers, are
// marked for rebuilding. Persistent objects are not among the old roots, so they survive.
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
  // A second pass, so that every root has entered the live scene before the first one has its
  // active state worked out.
  for (GameObject* root : roots)
    root->refreshActiveInHierarchy(true);
}

// Moves the object out of its scene or parent into the persistent list, so a child becomes a root
// of its own. An object already below a persistent root is left where it is.
void SceneManager::keepAcrossLoads(GameObject& object) {
  if (isPersistent(object)) return;
  std::unique_ptr<GameObject> owned = engine_.detachObject(object);
  if (!owned) return;
  persistent_.push_back(std::move(owned));
  engine_.structureChanged();
}

// Only roots are listed as persistent, so the search climbs to the root first; a child counts as
// persistent through it.
bool SceneManager::isPersistent(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->parent())
    root = root->parent();
  for (const auto& p : persistent_)
    if (p.get() == root) return true;
  return false;
}

}  // namespace hs
