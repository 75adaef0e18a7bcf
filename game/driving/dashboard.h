// The on-screen gear lever and the siren toggle of the emergency vehicles.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace hs::game {

class gearManager : public Component {
 public:
  Ref<DashboardButton> uiDashboard;
  // The lever: 0 up, 1 down.
  Ref<Scrollbar> gearSlider;
  // Index 0 shown in the up gear, index 1 in the down gear.
  std::vector<Ref<Image>> imagee;

  static void reflect(TypeBuilder<gearManager>& t);

  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  void gearUp();
  void gearDown();

 private:
  void setGear(float lever, std::size_t shownImage);
};

class sirenManager : public Component {
 public:
  static inline Ref<sirenManager> instance;
  bool siren = false;
  Ref<AudioSource> audio;
  // The warning lights of each vehicle slot.
  std::vector<Ref<GameObject>> lightt;

  static void reflect(TypeBuilder<sirenManager>& t);

  void awake() override;
  void start() override;
  void checkData(std::vector<std::string>& problems) const override;

  // Turns the siren sound and the chosen vehicle's light on or off.
  void sirenPress();
};

}  // namespace hs::game
