// The per-level data of the driving game: time limits, second time
// allowances and objective texts, each indexed by the 0-based level index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// Ten driving levels, indexes 0–9; every level-indexed array needs one entry each.
inline constexpr int kDrivingLevelCount = 10;

class levelAlmanac : public Asset {
 public:
  // Declared for scenes that want a shared almanac; the game never assigns it.
  static inline Ref<levelAlmanac> instance;
  std::vector<int> levelTimes;
  std::vector<int> secondTimes;
  std::vector<std::string> levelObjectives;

  static void reflect(TypeBuilder<levelAlmanac>& t);
};

// Adds "<field> has N entries, fewer than the 10 driving levels" to `problems`
// when `size` is below the level count.
void reportShortLevelArray(std::string_view field, std::size_t size,
                           std::vector<std::string>& problems);
// The same for an array indexed by something else, with its own needed count.
void reportShortArray(std::string_view field, std::size_t size, std::size_t needed,
                      std::string_view perWhat, std::vector<std::string>& problems);

}  // namespace hs::game
