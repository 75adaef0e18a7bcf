// Gives each mission its own briefing: when it wakes, the typewriter's text
// becomes the entry of `briefings` for the stored "LevelNumber" (1 to 10); a
// level outside the list keeps the typewriter's authored text.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

class TypeWritter;

class MissionBriefing : public Component {
 public:
  // Entry n - 1 is the briefing of mission n.
  std::vector<std::string> briefings;
  Ref<TypeWritter> writer;

  // Runs before the typewriter starts typing (at its start).
  void awake() override;

  static void reflect(TypeBuilder<MissionBriefing>& t) {
    t.field("briefings", &MissionBriefing::briefings).field("writer", &MissionBriefing::writer);
  }
};

}  // namespace hs::game
