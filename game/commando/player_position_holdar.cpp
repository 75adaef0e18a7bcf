/*
 * Sets a mission up from the stored level number and weapon index. Waking chooses the figure first
 * and then places it, since placement moves whatever ActiveTruck holds. The same pass switches the
 * content block on and writes the totals into the shared EnemyCounter; start later copies those
 * totals into its remaining counts.
 */
#include "game/commando/player_position_holdar.h"

#include <array>

#include "game/commando/enemy_counter.h"
#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/frontend/store_controller.h"

namespace hs::game {

namespace {
struct MissionTotals {
  int enemies;
  int tasks;
};
constexpr int kMissionCount = 10;
// Row i is mission i + 1.
constexpr std::array<MissionTotals, kMissionCount> kMissions = {{
    {3, 1},
    {4, 1},
    {5, 1},
    {4, 2},
    {6, 2},
    {7, 2},
    {8, 2},
    {8, 2},
    {8, 2},
    {10, 2},
}};
constexpr int kGiftGrenades = 2;
constexpr int kGiftHealthBoxes = 1;
}  // namespace

void playerPositionHoldar::reflect(TypeBuilder<playerPositionHoldar>& t) {
  t.field("PlayerCurrentPosIndex", &playerPositionHoldar::PlayerCurrentPosIndex)
      .field("Players", &playerPositionHoldar::Players)
      .field("PlayerPositions", &playerPositionHoldar::PlayerPositions)
      .field("LevelScontent", &playerPositionHoldar::LevelScontent)
      .field("ActiveTruck", &playerPositionHoldar::ActiveTruck)
      .op("PlayerPosintingMethod", &playerPositionHoldar::PlayerPosintingMethod)
      .op("SetCurrentTruckOn", &playerPositionHoldar::SetCurrentTruckOn);
}

void playerPositionHoldar::awake() {
  // Read before both calls below, because PlayerPosintingMethod takes its level from this field.
  PlayerCurrentPosIndex = engine().store().getInt(keys::kLevelNumber);
  SetCurrentTruckOn();
  PlayerPosintingMethod();
}

void playerPositionHoldar::start() {
  if (auto* counter = EnemyCounter::_instance.get()) {
    // Runs after awake has written the totals; copied any earlier, the remaining counts would miss
    // this mission's numbers.
    counter->EnemiesLeft = counter->TotalEnemies;
    counter->TaskLeft = counter->TaskTotal;
  }
}

void playerPositionHoldar::checkData(std::vector<std::string>& problems) const {
  // Only lists that are too short are reported; entries beyond the tenth are accepted.
  if (PlayerPositions.size() < kMissionCount)
    problems.push_back("PlayerPositions needs a spawn point for each of the 10 missions");
  if (LevelScontent.size() < kMissionCount)
    problems.push_back("LevelScontent needs a content block for each of the 10 missions");
}

void playerPositionHoldar::SetCurrentTruckOn() {
  const auto* chosen = at(Players, engine().store().getInt(keys::kSlectedWeaponIndex));
  GameObject* chosenFigure = chosen ? chosen->get() : nullptr;
  // Written as `i + 1 < size` because `size() - 1` would wrap round to a huge number for an empty
  // list.
  for (std::size_t i = 0; i + 1 < Players.size(); ++i) {
    GameObject* figure = Players[i].get();
    if (!figure) continue;
    if (figure == chosenFigure) {
      ActiveTruck = figure;
      figure->setActive(true);
    } else {
      figure->setActive(false);
    }
  }
}

void playerPositionHoldar::PlayerPosintingMethod() {
  int level = PlayerCurrentPosIndex;
  // A level outside 1 to 10 leaves the figure, content and totals as they were, and keeps `row`
  // within the table.
  if (level < 1 || level > kMissionCount) return;
  // Level 4 gives row 3, which is 4 enemies and 2 tasks.
  std::size_t row = static_cast<std::size_t>(level - 1);
  const auto* spawn = at(PlayerPositions, level - 1);
  GameObject* spawnPoint = spawn ? spawn->get() : nullptr;
  if (auto* figure = ActiveTruck.get(); figure && spawnPoint) {
    figure->transform().setPosition(spawnPoint->transform().position());
    figure->transform().setEulerAngles(spawnPoint->transform().eulerAngles());
  }
  if (const auto* content = at(LevelScontent, level - 1))
    if (auto* block = content->get()) block->setActive(true);
  if (auto* counter = EnemyCounter::_instance.get()) {
    counter->TotalEnemies = kMissions[row].enemies;
    counter->TaskTotal = kMissions[row].tasks;
  }
  if (level == 1) giveFirstTimeGift();
}

void playerPositionHoldar::giveFirstTimeGift() {
  // The stored flag outlives the scene, so replaying level 1 finds it set and gives nothing more.
  if (engine().store().getInt(keys::kPlayerLevel1Once) != 0) return;
  engine().store().setInt(keys::kPlayerLevel1Once, 1);
  if (auto* store = StoreController::Instance.get()) {
    store->PurchaseGernades(kGiftGrenades);
    store->PurchaseHealthBoxes(kGiftHealthBoxes);
  }
}

}  // namespace hs::game
