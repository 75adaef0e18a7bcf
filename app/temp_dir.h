// A fresh temporary directory, removed with everything in it when the object
// goes out of scope.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hs::app {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix)
      : TempDir(prefix, std::filesystem::temp_directory_path()) {}
  // Inside `base` instead of the system's temporary directory.
  TempDir(const std::string& prefix, const std::filesystem::path& base) {
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace hs::app
