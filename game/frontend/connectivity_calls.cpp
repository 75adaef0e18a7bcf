/*
 * Sends connectivity requests to the registered component, so that callers need not look for it
 * themselves.
 */
#include "game/frontend/connectivity_calls.h"

#include "game/frontend/connectionavailabilty_modified.h"

namespace hs::game {

bool internetReachable(Engine& engine) {
  if (auto* connectivity = ConnectionavailabiltyModified::share.get())
    return connectivity->InternetConectionAvailable();
  return engine.application().internetReachable();
}

void showNoNetworkPanel(ConnectionavailabiltyModified* fallback) {
  auto* connectivity = ConnectionavailabiltyModified::share.get();
  // The caller's fallback counts only when nothing is registered; a registered component wins even
  // if both exist.
  if (!connectivity) connectivity = fallback;
  if (connectivity) connectivity->ShowNonetworkPanel();
}

bool connectivityRegistered() {
  return ConnectionavailabiltyModified::share.get() != nullptr;
}

}  // namespace hs::game
