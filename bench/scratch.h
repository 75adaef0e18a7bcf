// A temporary directory for one benchmark program: created on first use,
// removed when the program exits.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace hs::bench {

inline const std::filesystem::path& scratchDirectory() {
  struct Scratch {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("haulstrike-bench-" + std::to_string(std::random_device{}()));
    Scratch() { std::filesystem::create_directories(path); }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace hs::bench
