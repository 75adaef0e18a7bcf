/*
 * Turns goals, results and difficulties into the short words used when an attempt is reported; an
 * unknown difficulty gives "?".
 */
#include "app/autoplay/goal.h"

#include <array>

namespace hs::app::autoplay {

std::string_view difficultyName(int difficulty) {
  static constexpr std::array<std::string_view, 3> kNames = {"easy", "medium", "hard"};
  return difficulty >= 0 && difficulty < 3 ? kNames[static_cast<std::size_t>(difficulty)] : "?";
}

std::string describe(const Goal& goal) {
  // Level 2 reads "level 3", counting from 1 as missions already do, so mission 2 stays "mission
  // 2".
  if (const auto* driving = std::get_if<DrivingGoal>(&goal))
    return "level " + std::to_string(driving->level + 1);
  return "mission " + std::to_string(std::get<MissionGoal>(goal).mission);
}

std::string_view resultName(Result result) {
  switch (result) {
    case Result::Won:
      return "won";
    case Result::Lost:
      return "lost";
    case Result::Playing:
      break;
  }
  return "playing";
}

}  // namespace hs::app::autoplay
