// Every key of the saved-settings store, in one place. The spellings are the
// game's own and must not be corrected: stored data depends on them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hs::game::keys {

// Driving game.
inline constexpr std::string_view kPlayerCash = "PLAYER_CASH";
// Unlock flags of driving levels 2…10; level 1 has no key.
inline constexpr std::array<std::string_view, 9> kLevelUnlock = {
    "levelTwo",   "levelThree", "levelFour", "levelFive", "levelSix",
    "levelSeven", "levelEight", "levelNine", "levelTen"};

// Commando game.
inline constexpr std::string_view kLevelNumber = "LevelNumber";
// A fixed key added to this header also goes into kFixedKeys, with the array size raised to match.
// Too small a size does not compile, while too large a size compiles and leaves empty strings at
// the end.
inline constexpr std::string_view kDifficulty = "Difficulty";
// This and the next two are separate keys, so a value stored under one leaves the other two alone.
inline constexpr std::string_view kEasyLevelUnlock = "EasyLevelUnlock";
// The constant may be renamed freely, but the quoted text may not: a value saved under
// "MediamLevelUnlock" would no longer be found under another spelling.
inline constexpr std::string_view kMediamLevelUnlock = "MediamLevelUnlock";
inline constexpr std::string_view kHardLevelUnlock = "HardLevelUnlock";
inline constexpr std::string_view kDontRepeate = "DontRepeate";
// The quoted text lacks an "e" and has to stay that way, for the same reason.
inline constexpr std::string_view kSlectedWeaponIndex = "SlectedWeaponIndex";
// A single key, separate from the per-weapon ones of weaponKey; WeaponSwitch decides ownership by
// those and does not look at this one.
inline constexpr std::string_view kUnlockedWeaponIndex = "UnlockedWeaponIndex";
inline constexpr std::string_view kRepeatOnce = "RepeatOnce";
inline constexpr std::string_view kTotalScore = "TotalScore";
inline constexpr std::string_view kHighScore = "HighScore";
inline constexpr std::string_view kHealthBoxes = "HealthBoxes";
// Shares the spelling "Gernades" with kGernadesFlag but is a different key, so the two values are
// stored apart.
inline constexpr std::string_view kTotalGernades = "TotalGernades";
// The stored text is just "Health", without the "Flag" of the constant; kHealthBoxes is another
// key.
inline constexpr std::string_view kHealthFlag = "Health";
inline constexpr std::string_view kGernadesFlag = "Gernades";
// A plain word like this could easily turn up as a vehicle name, which is why the list of reserved
// names at the end has to include it.
inline constexpr std::string_view kCoinsFlag = "Coins";
inline constexpr std::string_view kPlayerLevel1Once = "PlayerLevel1Once";

// "Weapon_" + index in decimal: 1 = owned.
inline std::string weaponKey(int index) {
  // The index is written without padding: 0 gives "Weapon_0" and 12 gives "Weapon_12". A negative
  // index is not refused and would give "Weapon_-1", so callers pass a valid position. The result
  // is a new string; a string_view of it must not outlive the expression unless the string itself
  // is kept. These keys are built at run time and are not part of kFixedKeys.
  return "Weapon_" + std::to_string(index);
}

// Settings and front end.
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kQuality = "Quality";
inline constexpr std::string_view kShowLevels = "ShowLevels";
inline constexpr std::string_view kAdmobGdpr = "AdmobGdpr";

// Written and never read.
inline constexpr std::string_view kGameMode = "GameMode";
// Spelled "Wepon", so it does not begin with the "Weapon_" prefix that weaponKey uses.
inline constexpr std::string_view kWeponIndex = "WeponIndex";
// The lower-case first letter belongs to the key, here and in kPlayerName; "Rate" would be a
// different string.
inline constexpr std::string_view kRate = "rate";
inline constexpr std::string_view kPlayerName = "playerName";

// Every fixed key above; a vehicle `Name` must not be one of these.
inline constexpr std::array<std::string_view, 36> kFixedKeys = {kPlayerCash,
                                                                "levelTwo",
                                                                "levelThree",
                                                                "levelFour",
                                                                "levelFive",
                                                                "levelSix",
                                                                "levelSeven",
                                                                "levelEight",
                                                                "levelNine",
                                                                "levelTen",
                                                                kLevelNumber,
                                                                kDifficulty,
                                                                kEasyLevelUnlock,
                                                                kMediamLevelUnlock,
                                                                kHardLevelUnlock,
                                                                kDontRepeate,
                                                                kSlectedWeaponIndex,
                                                                kUnlockedWeaponIndex,
                                                                kRepeatOnce,
                                                                kTotalScore,
                                                                kHighScore,
                                                                kHealthBoxes,
                                                                kTotalGernades,
                                                                kHealthFlag,
                                                                kGernadesFlag,
                                                                kCoinsFlag,
                                                                kPlayerLevel1Once,
                                                                kSound,
                                                                kMusic,
                                                                kQuality,
                                                                kShowLevels,
                                                                kAdmobGdpr,
                                                                kGameMode,
                                                                kWeponIndex,
                                                                kRate,
                                                                kPlayerName};

}  // namespace hs::game::keys
