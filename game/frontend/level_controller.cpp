/*
 * Opens as many level buttons as the difficulty's counter allows, and turns a press on one into a
 * stored level number, a weapon grant and a move to the weapon panel. awake() and each update()
 * call readCounter(), which loads levelID and lets showlock() apply it, so a change of difficulty
 * or counter appears without a further call. On a first run awake() comes before start() has
 * filled in the counters, and the next update picks them up.
 */
#include "game/frontend/level_controller.h"

#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"

namespace hs::game {

namespace {
// Levels 3…5 equip their weapon whenever chosen; 6…8 only when they grant it.
constexpr int kFirstAlwaysEquipped = 3;
constexpr int kLastAlwaysEquipped = 5;
constexpr int kLastGranting = 8;
}  // namespace

void LevelController::reflect(TypeBuilder<LevelController>& t) {
  t.field("LevelSelecPanel", &LevelController::LevelSelecPanel)
      .field("GameDifficultyPanel", &LevelController::GameDifficultyPanel)
      .field("WeaponSelectionPanel", &LevelController::WeaponSelectionPanel)
      .field("LevelButtons", &LevelController::LevelButtons)
      .field("LockImages", &LevelController::LockImages)
      .field("levelID", &LevelController::levelID)
      .field("MaxLevel", &LevelController::MaxLevel)
      .field("LevelStrip", &LevelController::LevelStrip)
      .op("LevelIndex", &LevelController::LevelIndex)
      .op("Loadlevel", &LevelController::Loadlevel)
      .op("BackButton", &LevelController::BackButton)
      .op("showlock", &LevelController::showlock);
}

void LevelController::awake() {
  readCounter();
  showStartingPage();
}

void LevelController::start() {
  auto& store = engine().store();
  // The stored marker limits this block to the first run; without it each start would set the
  // counters back to 1 and lose the player's progress.
  if (store.getInt(keys::kDontRepeate) == 0) {
    engine().log().info("Code lin Start");
    store.setInt(keys::kDontRepeate, 1);
    store.setInt(keys::kEasyLevelUnlock, 1);
    store.setInt(keys::kMediamLevelUnlock, 1);
    store.setInt(keys::kHardLevelUnlock, 1);
    engine().log().info("DontRepeate=" + std::to_string(store.getInt(keys::kDontRepeate)));
  }
  showStartingPage();
}

void LevelController::update() {
  readCounter();
}

void LevelController::checkData(std::vector<std::string>& problems) const {
  if (LockImages.size() < LevelButtons.size())
    problems.push_back("LockImages must have a lock icon for every entry of LevelButtons");
}

// The strip clamps the page, so the first start's page -1 shows the first page.
void LevelController::showStartingPage() {
  if (auto* strip = LevelStrip.get()) strip->setStartingPage(levelID - 1);
}

void LevelController::readCounter() {
  // The difficulty indexes both this table and kCaseLines, so their entries must stay in the order
  // 0, 1, 2.
  static constexpr std::string_view kCounters[] = {keys::kEasyLevelUnlock, keys::kMediamLevelUnlock,
                                                   keys::kHardLevelUnlock};
  static constexpr const char* kCaseLines[] = {"case==1", "case==2", "case==3"};
  int difficulty = engine().store().getInt(keys::kDifficulty);
  // Any other difficulty would read past the tables; levelID and the buttons then stay as they
  // were.
  if (difficulty < 0 || difficulty > 2) return;
  levelID = engine().store().getInt(kCounters[difficulty]);
  showlock();
  engine().log().info(kCaseLines[difficulty]);
}

void LevelController::showlock() {
  for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
    // Null when the icon list is shorter than the button list, so a button without an icon is
    // still opened or locked.
    const auto* lock = at(LockImages, static_cast<long long>(i));
    auto* button = LevelButtons[i].get();
    // Index i stands for level i + 1, so a counter of 3 opens indices 0 to 2, which are levels 1
    // to 3.
    if (static_cast<int>(i) >= levelID) {
      if (lock) setShown(*lock, true);
      if (button) button->interactable = false;
      continue;
    }
    engine().log().info("code run time==" + std::to_string(i));
    if (button) {
      button->gameObject().setActive(true);
      button->interactable = true;
    }
    if (lock) setShown(*lock, false);
  }
  // Clamped after the loop, so the buttons follow the full counter and only the page taken from
  // levelID is limited. The store is not touched: with MaxLevel 10 and a counter of 11, levelID
  // becomes 10 and the stored value stays 11.
  if (MaxLevel < levelID) levelID = MaxLevel;
}

void LevelController::LevelIndex(int level) {
  engine().store().setInt(keys::kLevelNumber, level);
  Loadlevel();
  grantLevelWeapon(engine().store().getInt(keys::kLevelNumber));
}

void LevelController::grantLevelWeapon(int level) {
  // Levels below 3 and above 8 grant nothing and leave the selected weapon alone.
  if (level < kFirstAlwaysEquipped || level > kLastGranting) return;
  auto& store = engine().store();
  // Level 3 grants weapon 2, and level 8 grants weapon 7.
  int weapon = level - 1;
  std::string key = keys::weaponKey(weapon);
  bool owned = store.getInt(key) == 1;
  if (level <= kLastAlwaysEquipped) {
    if (!owned) store.setInt(key, 1);
    store.setInt(keys::kSlectedWeaponIndex, weapon);
    return;
  }
  // From level 6 on, a weapon already owned is not equipped again, which keeps the player's own
  // selection: level 7 equips weapon 6 the first time and leaves the choice alone on a replay.
  if (owned) return;
  store.setInt(key, 1);
  store.setInt(keys::kSlectedWeaponIndex, weapon);
}

void LevelController::Loadlevel() {
  setShown(WeaponSelectionPanel, true);
  setShown(LevelSelecPanel, false);
}

void LevelController::BackButton() {
  setShown(LevelSelecPanel, false);
  setShown(GameDifficultyPanel, true);
}

}  // namespace hs::game
