/*
 * Locks or opens level buttons from flags in the store. The flags move in three steps that must
 * run in order: getAllLevelPrefs() reads them into the named fields, setAllLevelPrefs() copies the
 * fields to levelLocks, and lockUnlock() applies levelLocks to the buttons. awake() takes the
 * first step, start() the other two, and unlockLevels() repeats all three after writing a flag.
 * Other methods change scene, move the slider and refresh the cash label.
 */
#include "game/frontend/level_lock_manager.h"

#include <array>

#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/game_links.h"
#include "game/frontend/ui_helpers.h"

namespace hs::game {

namespace {

// Member pointers let the loops below treat the named fields as an array. Entry k goes with
// kLevelUnlock[k], levelLocks[k] and buttons[k], so the order must match in all of them; entry 0
// is level two.
constexpr std::array<int LevelLockManager::*, LevelLockManager::kLockedLevels> kFlagFields = {
    &LevelLockManager::levelTwo,   &LevelLockManager::levelThree, &LevelLockManager::levelFour,
    &LevelLockManager::levelFive,  &LevelLockManager::levelSix,   &LevelLockManager::levelSeven,
    &LevelLockManager::levelEight, &LevelLockManager::levelNine,  &LevelLockManager::levelTen};

}  // namespace

void LevelLockManager::reflect(TypeBuilder<LevelLockManager>& t) {
  t.field("levelTwo", &LevelLockManager::levelTwo)
      .field("levelThree", &LevelLockManager::levelThree)
      .field("levelFour", &LevelLockManager::levelFour)
      .field("levelFive", &LevelLockManager::levelFive)
      .field("levelSix", &LevelLockManager::levelSix)
      .field("levelSeven", &LevelLockManager::levelSeven)
      .field("levelEight", &LevelLockManager::levelEight)
      .field("levelNine", &LevelLockManager::levelNine)
      .field("levelTen", &LevelLockManager::levelTen)
      .field("levelLocks", &LevelLockManager::levelLocks)
      .field("moveSlider", &LevelLockManager::moveSlider)
      .field("moveValue", &LevelLockManager::moveValue)
      .field("buttons", &LevelLockManager::buttons)
      .field("totalcoins", &LevelLockManager::totalcoins)
      .op("getAllLevelPrefs", &LevelLockManager::getAllLevelPrefs)
      .op("setAllLevelPrefs", &LevelLockManager::setAllLevelPrefs)
      .op("lockUnlock", &LevelLockManager::lockUnlock)
      .op("startLevel", &LevelLockManager::startLevel)
      .op("backToMain", &LevelLockManager::backToMain)
      .op("backToShop", &LevelLockManager::backToShop)
      .op("unlockLevels", &LevelLockManager::unlockLevels)
      .op("moveLeft", &LevelLockManager::moveLeft)
      .op("moveRight", &LevelLockManager::moveRight)
      .op("unlockLevel", &LevelLockManager::unlockLevel)
      .op("showRewaredVideo", &LevelLockManager::showRewaredVideo)
      .op("showRewaredVideoCoins", &LevelLockManager::showRewaredVideoCoins)
      .op("LoadRewardedVideo", &LevelLockManager::LoadRewardedVideo)
      .op("ShowFBRewardedVideo", &LevelLockManager::ShowFBRewardedVideo);
}

void LevelLockManager::awake() {
  for (const Ref<GameObject>& button : buttons) {
    GameObject* object = button.get();
    // A missing button still adds an empty entry, which keeps the icon positions in step with
    // buttons. The icon is taken to be the button's first child.
    lockIcons_.emplace_back(object ? object->child(0) : nullptr);
  }
  getAllLevelPrefs();
}

void LevelLockManager::start() {
  setAllLevelPrefs();
  lockUnlock();
  requestAdSequence(1);
}

void LevelLockManager::update() {
  // The label is refreshed on one frame in ten, so a change in cash can show a few frames late.
  if (engine().time().frameCount() % 10 == 0)
    setLabel(totalcoins, storedIntText(engine(), keys::kPlayerCash));
}

void LevelLockManager::checkData(std::vector<std::string>& problems) const {
  if (buttons.size() < levelLocks.size())
    problems.push_back("buttons has " + std::to_string(buttons.size()) + " entries, " +
                       std::to_string(levelLocks.size()) + " needed");
}

void LevelLockManager::getAllLevelPrefs() {
  for (std::size_t k = 0; k < kFlagFields.size(); ++k)
    this->*kFlagFields[k] = engine().store().getInt(keys::kLevelUnlock[k]);
}

void LevelLockManager::setAllLevelPrefs() {
  // When levelLocks is shorter than the table, at() gives null and the flags beyond its end are
  // dropped.
  for (std::size_t k = 0; k < kFlagFields.size(); ++k)
    if (int* slot = at(levelLocks, static_cast<long long>(k))) *slot = this->*kFlagFields[k];
}

void LevelLockManager::lockUnlock() {
  for (std::size_t k = 0; k < levelLocks.size(); ++k) {
    const Ref<GameObject>* entry = at(buttons, static_cast<long long>(k));
    GameObject* button = entry ? entry->get() : nullptr;
    if (!button) continue;
    // Any value other than 0 counts as unlocked.
    bool unlocked = levelLocks[k] != 0;
    if (unlocked) removeLockIcon(k);
    if (auto* widget = button->getComponent<Button>()) widget->interactable = unlocked;
  }
}

void LevelLockManager::removeLockIcon(std::size_t slot) {
  Ref<GameObject>* icon = at(lockIcons_, static_cast<long long>(slot));
  // lockUnlock() runs again after each unlock, so an icon that is already gone is normal here.
  if (!icon || !icon->get()) return;
  engine().destroy(**icon);
  // Emptied at once, so that a later pass does not destroy the same icon again.
  icon->reset();
}

void LevelLockManager::startLevel(int levelNumber) {
  // Set before the scene change so that the gameplay scene finds it. The number is 0-based, so the
  // first level is 0.
  setDrivingLevel(levelNumber);
  engine().scenes().loadScene("loading");
}

void LevelLockManager::backToMain() {
  engine().scenes().loadScene("startMenu");
}

void LevelLockManager::backToShop() {
  // Relies on the build order: the shop must come directly before this scene, so from index 3 this
  // loads index 2.
  engine().scenes().loadScene(engine().scenes().activeScene().buildIndex() - 1);
}

void LevelLockManager::unlockLevels(int number) {
  // The number is a position among the locked levels, not a level number: 0 unlocks level two and
  // 8 unlocks level ten. Outside that range nothing is stored, though the refresh below still
  // runs.
  if (number >= 0 && number < kLockedLevels)
    engine().store().setInt(keys::kLevelUnlock[static_cast<std::size_t>(number)], 1);
  // The rising delays keep the three steps in order, each working on the result of the one before.
  // The strings must match the method names registered in reflect().
  invoke("getAllLevelPrefs", 0.2f);
  invoke("setAllLevelPrefs", 0.3f);
  invoke("lockUnlock", 0.4f);
}

void LevelLockManager::moveLeft() {
  // Moving left raises the slider's value by moveValue, and moveRight() lowers it by the same
  // amount.
  if (auto* bar = moveSlider.get()) bar->setValue(bar->value() + moveValue);
}

void LevelLockManager::moveRight() {
  if (auto* bar = moveSlider.get()) bar->setValue(bar->value() - moveValue);
}

}  // namespace hs::game
