/*
 * Hides one panel, then shows another; named twice, a panel ends shown.
 */
#include "game/commando/panel_switch.h"

#include "game/core/show_hide.h"

namespace hs::game {

void PanelSwitch::Switch() {
  setShown(From, false);
  setShown(To, true);
}

}  // namespace hs::game
