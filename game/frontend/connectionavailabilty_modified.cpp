/*
 * Holds the game still behind a no-network panel, and asks the platform about the connection.
 */
#include "game/frontend/connectionavailabilty_modified.h"

#include "game/core/show_hide.h"
#include "game/frontend/game_links.h"

namespace hs::game {

void ConnectionavailabiltyModified::awake() {
  share = this;
}

bool ConnectionavailabiltyModified::InternetConectionAvailable() {
  return engine().application().internetReachable();
}

void ConnectionavailabiltyModified::ShowNonetworkPanel() {
  engine().time().setTimeScale(0);
  setShown(NonetworkPanel, true);
}

void ConnectionavailabiltyModified::CloseNonetworkPanel() {
  // The scale becomes exactly 1, not its value from before the panel opened.
  engine().time().setTimeScale(1);
  setShown(NonetworkPanel, false);
  closeInsufficientAmountPanel();
}

}  // namespace hs::game
