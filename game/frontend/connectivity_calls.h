// The commando screens' calls into the connectivity component. Each call is
// skipped when no such component is registered.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class ConnectionavailabiltyModified;

// The registered connectivity component's answer; the platform's when none is registered.
bool internetReachable(Engine& engine);
// Shows the no-network panel of the registered connectivity component, or of
// `fallback` when none is registered; nothing when neither exists.
void showNoNetworkPanel(ConnectionavailabiltyModified* fallback = nullptr);
// Whether a connectivity component is registered.
bool connectivityRegistered();

}  // namespace hs::game
