/*
 * Turns relative asset paths into cached objects: load looks in the cache, resolves the path under
 * the root, then picks a reader by file extension. JSON files go to loadDataAsset, which creates
 * the registered type the file names and assigns its fields through the type's field table. A
 * field that refers to another asset calls back into load through AssetResolver, so loading one
 * asset can load others first.
 */
#include "platform/engine/asset.h"

#include "platform/engine/json_value.h"
#include "platform/engine/reflection.h"

namespace hs {

namespace {
// Assets reference other assets only; object ids mean nothing in them.
class AssetResolver : public RefResolver {
 public:
  explicit AssetResolver(Assets& assets) : assets_(assets) {}
  GameObject* object(const std::string&) override { return nullptr; }
  Asset* asset(const std::string& path) override { return assets_.load(path); }

 private:
  Assets& assets_;
};
}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

void Assets::addLoader(std::string extension, Loader loader) {
  loaders_[std::move(extension)] = std::move(loader);
}

std::filesystem::path Assets::resolve(const std::string& path) const {
  std::filesystem::path relative(path);
  if (relative.is_absolute()) throw DataError("asset path \"" + path + "\" must be relative");
  // Compares whole path components, so "a/../b" is refused while a file named "a..b" passes.
  for (const auto& part : relative)
    if (part == "..") throw DataError("asset path \"" + path + "\" leaves the assets directory");
  return root_ / relative;
}

Asset* Assets::load(const std::string& path) {
  // The key is the path text as written, so a file must be named the same way everywhere to be
  // shared.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
  std::filesystem::path file = resolve(path);
  if (!std::filesystem::exists(file)) throw DataError("asset \"" + path + "\" does not exist");
  std::string extension = file.extension().string();
  std::unique_ptr<Asset> asset;
  // Tested before the loader table, so a loader added for ".json" is never used.
  if (extension == ".json") {
    asset = loadDataAsset(file);
  } else if (auto loader = loaders_.find(extension); loader != loaders_.end()) {
    asset = loader->second(file);
  } else {
    throw DataError("asset \"" + path + "\": no loader for \"" + extension + "\" files");
  }
  // A loader must return a non-null asset, as it is dereferenced here.
  asset->path_ = path;
  // Taken before the move empties `asset`; the cache owns the object and callers get a plain
  // pointer.
  Asset* stored = asset.get();
  cache_[path] = std::move(asset);
  return stored;
}

std::unique_ptr<Asset> Assets::loadDataAsset(const std::filesystem::path& file) {
  nlohmann::json json = readJsonFile(file);
  const std::string where = file.string() + ": ";
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
    throw DataError(where + "/type: a data asset names its \"type\"");
  std::string typeName = json["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::global().find(typeName);
  if (!type || type->kind != TypeKind::Asset || !type->create)
    throw DataError(where + "/type: unknown asset type \"" + typeName + "\"");
  std::unique_ptr<Object> created = type->create();
  // The downcast relies on the kind check above, which lets only asset types through.
  std::unique_ptr<Asset> asset(static_cast<Asset*>(created.release()));
  AssetResolver resolver(*this);
  if (json.contains("fields")) {
    if (!json["fields"].is_object()) throw DataError(where + "/fields: expected an object");
    for (const auto& [name, value] : json["fields"].items()) {
      const FieldInfo* field = type->field(name);
      if (!field)
        throw DataError(where + "/fields" + pointerStep(name) + ": unknown field of " + typeName);
      try {
        field->assign(asset.get(), valueFromJson(value), resolver);
      } catch (const DataError& e) {
        // Names the file, then the field, then the place inside the field's value where the error
        // arose.
        throw DataError(where + "/fields" + pointerStep(name) + e.pointer() + ": " + e.what());
      }
    }
  }
  return asset;
}

}  // namespace hs
