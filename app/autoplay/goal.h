// What the bot is asked to do, and how an attempt at it ended.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace hs::app::autoplay {

// Win driving level `level` (0-based) with vehicle slot `vehicle`; without
// one, with the best vehicle it owns or can buy now.
struct DrivingGoal {
  int level = 0;
  std::optional<int> vehicle;
};

// Win commando mission `mission` (1-based) at `difficulty` (0 easy, 1 medium, 2 hard).
struct MissionGoal {
  int difficulty = 0;
  int mission = 1;
};

using Goal = std::variant<DrivingGoal, MissionGoal>;

enum class Result { Playing, Won, Lost };

// One level or mission played to its end.
struct Attempt {
  std::string level;    // "level 3", "mission 2"
  std::string kind;     // "parking", "destination", …, or the difficulty
  std::string vehicle;  // the vehicle's name, or the weapon in hand
  double gameSeconds = 0;
  Result result = Result::Playing;
  int cash = 0;        // "PLAYER_CASH" after it
  std::string detail;  // what the bot was doing when it lost
};

// "level 3", "mission 2".
std::string describe(const Goal& goal);
std::string_view resultName(Result result);
std::string_view difficultyName(int difficulty);

}  // namespace hs::app::autoplay
