/*
 * Keeps four dropdowns in step with four stored integers. On waking, each dropdown takes its
 * stored value; when the player picks an option, the matching handler writes the new index under
 * the same key. The panel only stores choices, and SettingController is what turns sound, music
 * and quality into effects.
 */
#include "game/frontend/setting_panel.h"

#include "game/core/keys.h"
#include "game/core/show_hide.h"

namespace hs::game {

void SettingPanel::reflect(TypeBuilder<SettingPanel>& t) {
  t.field("SoundOnoffDropDown", &SettingPanel::SoundOnoffDropDown)
      .field("MusicOnOffDropDown", &SettingPanel::MusicOnOffDropDown)
      .field("QualityDropDown", &SettingPanel::QualityDropDown)
      .field("DifficultyDropDown", &SettingPanel::DifficultyDropDown)
      .field("mainPanel", &SettingPanel::mainPanel)
      .op("SoundIndex", &SettingPanel::SoundIndex)
      .op("MusicIndex", &SettingPanel::MusicIndex)
      .op("QualityIndex", &SettingPanel::QualityIndex)
      .op("DifficultyIndex", &SettingPanel::DifficultyIndex)
      .op("BackBtn", &SettingPanel::BackBtn);
}

void SettingPanel::awake() {
  showStored(SoundOnoffDropDown, keys::kSound);
  showStored(MusicOnOffDropDown, keys::kMusic);
  showStored(QualityDropDown, keys::kQuality);
  showStored(DifficultyDropDown, keys::kDifficulty);
}

void SettingPanel::showStored(const Ref<Dropdown>& dropdown, std::string_view key) {
  // Set without notification, so that filling in the stored value does not count as a choice by
  // the player.
  if (auto* widget = dropdown.get()) widget->setValueWithoutNotify(engine().store().getInt(key));
}

void SettingPanel::storeChoice(const Ref<Dropdown>& dropdown, std::string_view key) {
  auto* widget = dropdown.get();
  if (!widget) return;
  engine().store().setInt(key, widget->value());
  widget->setValueWithoutNotify(engine().store().getInt(key));
}

// Option 0 has to be the "on" entry, since SettingController unmutes the listener only for a
// stored 0.
void SettingPanel::SoundIndex() {
  storeChoice(SoundOnoffDropDown, keys::kSound);
}

void SettingPanel::MusicIndex() {
  storeChoice(MusicOnOffDropDown, keys::kMusic);
}

// SettingController reads this key in setUp, not in its per-frame update.
void SettingPanel::QualityIndex() {
  storeChoice(QualityDropDown, keys::kQuality);
}

void SettingPanel::DifficultyIndex() {
  storeChoice(DifficultyDropDown, keys::kDifficulty);
}

void SettingPanel::BackBtn() {
  gameObject().setActive(false);
  setShown(mainPanel, true);
}

}  // namespace hs::game
