// Assets: files under assets/ loaded once and shared by every scene.
// Data assets (`levelAlmanac`) are JSON files {"type": "Name", "fields": {…}}
// whose type is registered with TypeRegistry::asset<T>().
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace hs {

class Asset : public Object {
 public:
  // Path relative to the assets directory, "data/levelAlmanac.json".
  const std::string& path() const { return path_; }

 private:
  friend class Assets;
  std::string path_;
};

class Assets {
 public:
  using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file)>;

  explicit Assets(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Loads the asset at `path` (relative to root) once; throws DataError with the
  // file name on bad data. A path that leaves the assets directory is refused.
  Asset* load(const std::string& path);
  // Loaders for non-JSON files by extension (".wav").
  void addLoader(std::string extension, Loader loader);
  // The file a relative asset path names, refusing paths that leave the root.
  std::filesystem::path resolve(const std::string& path) const;

 private:
  std::unique_ptr<Asset> loadDataAsset(const std::filesystem::path& file);

  std::filesystem::path root_;
  std::map<std::string, Loader> loaders_;
  std::map<std::string, std::unique_ptr<Asset>> cache_;
};

}  // namespace hs
