/*
 * Turns a star press into a recoloured row and a pending rating, which ok then compares with
 * yourLimit. A rating below the limit just closes the dialog, while a higher or equal one also
 * opens the store page and records that in the store.
 */
#include "game/frontend/rate_us_manager.h"

#include "game/core/keys.h"

namespace hs::game {

void rateUsManager::reflect(TypeBuilder<rateUsManager>& t) {
  t.field("yellowStar", &rateUsManager::yellowStar)
      .field("blackStar", &rateUsManager::blackStar)
      .field("btns", &rateUsManager::btns)
      .field("yourLimit", &rateUsManager::yourLimit)
      .field("rateLink", &rateUsManager::rateLink)
      .field("ratedStars", &rateUsManager::ratedStars)
      .field("press", &rateUsManager::press)
      .op("rateUs", &rateUsManager::rateUs)
      .op("ok", &rateUsManager::ok)
      .op("remindMeLater", &rateUsManager::remindMeLater);
}

void rateUsManager::start() {
  colourStars(-1);
}

// Indices count from 0: with five buttons and lastYellow 2, stars 0 to 2 turn yellow and 3 and 4
// black; -1 blackens the whole row.
void rateUsManager::colourStars(int lastYellow) {
  for (std::size_t i = 0; i < btns.size(); ++i)
    if (auto* star = btns[i].get())
      star->sprite = static_cast<int>(i) <= lastYellow ? yellowStar : blackStar;
}

void rateUsManager::rateUs(int star) {
  ratedStars = star;
  press = true;
  colourStars(star);
}

void rateUsManager::ok() {
  // Without a new star press the dialog stays open.
  if (!press) return;
  press = false;
  if (ratedStars < yourLimit) {
    hideDialog();
    return;
  }
  Application& application = engine().application();
  application.openURL(rateLink + application.packageIdentifier());
  hideDialog();
  engine().store().setInt(keys::kRate, 1);
}

void rateUsManager::remindMeLater() {
  hideDialog();
}

}  // namespace hs::game
