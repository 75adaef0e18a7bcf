/*
 * Two independent dashboard controls, each of which applies its state to the scene through one
 * method. The gear operations pass a lever position and an image index to setGear, and sirenPress
 * flips a flag and carries it over to the sound and the light. Both classes call their own
 * operation at start, so the scene matches the state before the first tap.
 */
#include "game/driving/dashboard.h"

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/core/unwired.h"
#include "game/driving/level_almanac.h"
#include "game/driving/truck_switch_manager.h"

namespace hs::game {

namespace {
constexpr std::size_t kGearImages = 2;
constexpr std::size_t kVehicleSlots = 6;
}  // namespace

void gearManager::reflect(TypeBuilder<gearManager>& t) {
  t.field("uiDashboard", &gearManager::uiDashboard)
      .field("gearSlider", &gearManager::gearSlider)
      .field("imagee", &gearManager::imagee)
      .op("gearUp", &gearManager::gearUp)
      .op("gearDown", &gearManager::gearDown);
}

void gearManager::start() {
  gearUp();
}

void gearManager::checkData(std::vector<std::string>& problems) const {
  reportShortArray("imagee", imagee.size(), kGearImages, "gear images", problems);
}

void gearManager::gearUp() {
  setGear(0, 0);
}
void gearManager::gearDown() {
  setGear(1, 1);
}

void gearManager::setGear(float lever, std::size_t shownImage) {
  if (auto* slider = gearSlider.get()) slider->setValue(lever);
  // Bounded by the list's length as well as kGearImages: a short list is no error here, and images
  // beyond the second are left untouched.
  for (std::size_t index = 0; index < imagee.size() && index < kGearImages; ++index)
    setShown(imagee[index], index == shownImage);
}

void sirenManager::reflect(TypeBuilder<sirenManager>& t) {
  t.field("siren", &sirenManager::siren)
      .field("audio", &sirenManager::audio)
      .field("lightt", &sirenManager::lightt)
      .staticField("instance", &sirenManager::instance)
      .op("sirenPress", &sirenManager::sirenPress);
}

void sirenManager::awake() {
  instance = this;
}

void sirenManager::start() {
  // This flips the value set in the scene: with siren at its default of false, the level begins
  // with the siren on.
  sirenPress();
}

void sirenManager::checkData(std::vector<std::string>& problems) const {
  reportSilent("audio", audio.get(), problems);
  reportShortArray("lightt", lightt.size(), kVehicleSlots, "vehicle slots", problems);
}

void sirenManager::sirenPress() {
  siren = !siren;
  if (auto* sound = audio.get()) {
    if (siren)
      sound->play();
    else
      sound->stop();
  }
  // The slot is looked up at each press; if the list has no entry for it, only the sound changes.
  if (const auto* light = at(lightt, TruckSwitchManager::SELECTED_TRUCK)) setShown(*light, siren);
}

}  // namespace hs::game
