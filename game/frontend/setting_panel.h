// The settings dialog: sound, music, quality and difficulty dropdowns, each
// storing its selected index.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace hs::game {

class SettingPanel : public Component {
 public:
  Ref<Dropdown> SoundOnoffDropDown;
  Ref<Dropdown> MusicOnOffDropDown;
  Ref<Dropdown> QualityDropDown;
  Ref<Dropdown> DifficultyDropDown;
  Ref<GameObject> mainPanel;

  void awake() override;

  void SoundIndex();
  void MusicIndex();
  void QualityIndex();
  void DifficultyIndex();
  void BackBtn();

  static void reflect(TypeBuilder<SettingPanel>& t);

 private:
  void showStored(const Ref<Dropdown>& dropdown, std::string_view key);
  void storeChoice(const Ref<Dropdown>& dropdown, std::string_view key);
};

}  // namespace hs::game
