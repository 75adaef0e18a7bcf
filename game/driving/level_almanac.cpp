/*
 * Names the level data's fields for the type system and words the complaint about arrays that are
 * too short; the level variant delegates to the general one with the driving level count.
 */
#include "game/driving/level_almanac.h"

namespace hs::game {

void levelAlmanac::reflect(TypeBuilder<levelAlmanac>& t) {
  t.field("levelTimes", &levelAlmanac::levelTimes)
      .field("secondTimes", &levelAlmanac::secondTimes)
      .field("levelObjectives", &levelAlmanac::levelObjectives)
      .staticField("instance", &levelAlmanac::instance);
}

void reportShortArray(std::string_view field, std::size_t size, std::size_t needed,
                      std::string_view perWhat, std::vector<std::string>& problems) {
  // Longer arrays pass silently. With 10 needed, a size of 10 adds nothing and a size of 9 adds
  // one problem.
  if (size >= needed) return;
  problems.push_back(std::string(field) + " has " + std::to_string(size) +
                     " entries, fewer than the " + std::to_string(needed) + " " +
                     std::string(perWhat));
}

void reportShortLevelArray(std::string_view field, std::size_t size,
                           std::vector<std::string>& problems) {
  reportShortArray(field, size, kDrivingLevelCount, "driving levels", problems);
}

}  // namespace hs::game
