/*
 * Turns the stored mission number into a list index one lower and hands that entry to the
 * typewriter.
 */
#include "game/commando/mission_briefing.h"

#include "game/commando/type_writter.h"
#include "game/core/checked.h"
#include "game/core/keys.h"

namespace hs::game {

void MissionBriefing::awake() {
  auto* typewriter = writer.get();
  const std::string* text = at(briefings, engine().store().getInt(keys::kLevelNumber) - 1);
  if (typewriter && text) typewriter->MyText = *text;
}

}  // namespace hs::game
