/*
 * Ties the visible panel to a stopped clock and to item flags in the store. Opening reads the
 * flags to pick an icon and stops time; closing restarts time and clears the flags. The video
 * buttons depend on both an internet connection and AdReady, and fall back to a no-network panel.
 * That panel may be the one found at start, when no connectivity component was registered.
 */
#include "game/frontend/unsufficienct_amount_panel.h"

#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/connectionavailabilty_modified.h"
#include "game/frontend/connectivity_calls.h"

namespace hs::game {

namespace {
// These three are positions in itmeIcons, which is why checkData asks for at least three entries.
constexpr int kHealthIcon = 0;
constexpr int kGrenadeIcon = 1;
constexpr int kCoinsIcon = 2;
}  // namespace

void UnsufficienctAmountPanel::reflect(TypeBuilder<UnsufficienctAmountPanel>& t) {
  t.field("thisPanel", &UnsufficienctAmountPanel::thisPanel)
      .field("AdReady", &UnsufficienctAmountPanel::AdReady)
      .field("_instance", &UnsufficienctAmountPanel::_instance)
      .field("itmeIcons", &UnsufficienctAmountPanel::itmeIcons)
      .field("TargetImage", &UnsufficienctAmountPanel::TargetImage)
      .op("ShowUnsuffienPanel", &UnsufficienctAmountPanel::ShowUnsuffienPanel)
      .op("closeUnsuffienPanel", &UnsufficienctAmountPanel::closeUnsuffienPanel)
      .op("WatchVide", &UnsufficienctAmountPanel::WatchVide)
      .op("WatchVidecoins", &UnsufficienctAmountPanel::WatchVidecoins)
      .op("WatchVide_Grenade", &UnsufficienctAmountPanel::WatchVide_Grenade)
      .op("WatchVide_Health", &UnsufficienctAmountPanel::WatchVide_Health)
      .staticField("share", &UnsufficienctAmountPanel::share);
}

void UnsufficienctAmountPanel::start() {
  share = this;
  // The search by type is only a fallback; when a component is registered, _instance keeps
  // whatever it already held.
  if (!connectivityRegistered())
    _instance = engine().findObjectOfType<ConnectionavailabiltyModified>();
}

void UnsufficienctAmountPanel::checkData(std::vector<std::string>& problems) const {
  if (itmeIcons.size() < 3)
    problems.push_back("itmeIcons needs three icons: health box, grenade, coins");
}

void UnsufficienctAmountPanel::ShowUnsuffienPanel() {
  auto& store = engine().store();
  // Only the value 1 counts, and health is tested before grenades: with both flags at 1 the icon
  // is 0, and with neither it is 2. The coins flag is not consulted.
  int icon = store.getInt(keys::kHealthFlag) == 1     ? kHealthIcon
             : store.getInt(keys::kGernadesFlag) == 1 ? kGrenadeIcon
                                                      : kCoinsIcon;
  // A missing image or icon leaves the old picture in place, and the panel still opens and pauses
  // the game.
  if (auto* image = TargetImage.get())
    if (const auto* picture = at(itmeIcons, icon)) image->sprite = *picture;
  setShown(thisPanel, true);
  engine().time().setTimeScale(0);
}

void UnsufficienctAmountPanel::closeUnsuffienPanel() {
  setShown(thisPanel, false);
  engine().time().setTimeScale(1);
  auto& store = engine().store();
  // Cleared so that the next opening does not take its icon from this one.
  store.setInt(keys::kHealthFlag, 0);
  store.setInt(keys::kGernadesFlag, 0);
  store.setInt(keys::kCoinsFlag, 0);
}

bool UnsufficienctAmountPanel::videoOffered() {
  // Evaluated at each press, so a connection lost while the panel is open is noticed.
  return internetReachable(engine()) && AdReady;
}

void UnsufficienctAmountPanel::WatchVide() {
  if (videoOffered()) return;
  if (connectivityRegistered()) {
    showNoNetworkPanel();
    return;
  }
  // Closing first also restarts time and clears the flags before the other panel appears.
  closeUnsuffienPanel();
  showNoNetworkPanel(_instance.get());
}

void UnsufficienctAmountPanel::offerVideo(std::string_view flag, int value) {
  if (videoOffered())
    engine().store().setInt(flag, value);
  else
    showNoNetworkPanel(_instance.get());
}

void UnsufficienctAmountPanel::WatchVidecoins() {
  offerVideo(keys::kCoinsFlag, 1);
}

void UnsufficienctAmountPanel::WatchVide_Grenade() {
  offerVideo(keys::kGernadesFlag, 1);
}

void UnsufficienctAmountPanel::WatchVide_Health() {
  offerVideo(keys::kHealthFlag, 0);
}

}  // namespace hs::game
