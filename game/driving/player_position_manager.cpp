/*
 * Sets up the chosen level a moment after the scene starts, behind a cover that is lifted once the
 * vehicle is placed. Placement walks the spawn points, hides those of other levels, moves the rig
 * and its truck to the matching one, then activates the truck and discards other levels' props.
 * The level index is static, so it carries over between scenes, and a reset can run the placement
 * again.
 */
#include "game/driving/player_position_manager.h"

#include "game/core/show_hide.h"
#include "game/driving/game_manager.h"
#include "game/driving/level_almanac.h"
#include "game/driving/truck_switch_manager.h"

namespace hs::game {

namespace {

constexpr float kPlacementDelay = 0.2f;

void placeOn(GameObject* object, const GameObject& spawn) {
  if (!object) return;
  object->transform().setPosition(spawn.transform().position());
  object->transform().setRotation(spawn.transform().rotation());
}

}  // namespace

void PlayerPositionManager::reflect(TypeBuilder<PlayerPositionManager>& t) {
  t.field("mGameManager", &PlayerPositionManager::mGameManager)
      .field("playerPositions", &PlayerPositionManager::playerPositions)
      .field("levelItems", &PlayerPositionManager::levelItems)
      .field("playerHolder", &PlayerPositionManager::playerHolder)
      .field("blockOut", &PlayerPositionManager::blockOut)
      .field("testing", &PlayerPositionManager::testing)
      .field("num", &PlayerPositionManager::num)
      .staticField("instance", &PlayerPositionManager::instance)
      .staticField("currentLevel", &PlayerPositionManager::currentLevel)
      .op("playerPosition", &PlayerPositionManager::playerPosition)
      .op("setPlayerPosition", &PlayerPositionManager::setPlayerPosition)
      .op("showHideLevelItems", &PlayerPositionManager::showHideLevelItems);
}

void PlayerPositionManager::awake() {
  instance = this;
  // A testing scene overrides the shared level index here, in awake, so the choice is in place
  // before start methods such as the clock's read it.
  if (testing) currentLevel = num;
  setShown(blockOut, true);
}

void PlayerPositionManager::start() {
  invoke("playerPosition", kPlacementDelay);
}

void PlayerPositionManager::checkData(std::vector<std::string>& problems) const {
  reportShortLevelArray("playerPositions", playerPositions.size(), problems);
  reportShortLevelArray("levelItems", levelItems.size(), problems);
}

void PlayerPositionManager::playerPosition() {
  setPlayerPosition(currentLevel);
  setShown(blockOut, false);
}

void PlayerPositionManager::setPlayerPosition(int num) {
  for (std::size_t index = 0; index < playerPositions.size(); ++index) {
    if (static_cast<int>(index) != num) {
      setShown(playerPositions[index], false);
      continue;
    }
    GameObject* rig = playerHolder ? playerHolder->child(0) : nullptr;
    auto* switcher = TruckSwitchManager::instance.get();
    if (const GameObject* spawn = playerPositions[index].get()) {
      // The rig goes first, because moving it afterwards would carry the truck inside it away from
      // the spawn point. An empty spawn entry skips both moves, yet the truck is still activated.
      placeOn(rig, *spawn);
      // The vehicle drives away inside the rig: put it on the spawn point as well.
      placeOn(switcher ? switcher->currentTruck.get() : nullptr, *spawn);
    }
    if (switcher) switcher->activatetruck();
    // Props are chosen by currentLevel, not by the argument; playerPosition and
    // resetPlayer::resetMe pass that same value, so spawn point and props agree.
    showHideLevelItems(currentLevel);
  }
}

void PlayerPositionManager::showHideLevelItems(int num) {
  for (std::size_t index = 0; index < levelItems.size(); ++index) {
    if (static_cast<int>(index) == num) {
      setShown(levelItems[index], true);
    } else if (auto* props = levelItems[index].get()) {
      // Destroying is final: a later call for another level in the same scene cannot bring these
      // props back.
      engine().destroy(*props);
    }
  }
}

}  // namespace hs::game
