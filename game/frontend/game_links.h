// The front end's calls into the ad layer, the driving scene's statics and the
// weapon store, kept in one place.
#pragma once

#include "platform/engine.h"

namespace hs::game {

// Asks the ad mediation for the sequence of a game moment; skipped without it.
void requestAdSequence(int eventIndex);
// The driving level index (0-based) that the gameplay scene will set up.
void setDrivingLevel(int level);
// The vehicle slot that the gameplay scene will place.
void setSelectedTruck(int slot);
// The StartApp splash advertisement with the default configuration.
void showStartAppSplash(Engine& engine);
// The ad hub's banner for the scene now loaded.
void showSceneBanner();
// Closes the weapon store's insufficient-amount panel when one is registered.
void closeInsufficientAmountPanel();

}  // namespace hs::game
