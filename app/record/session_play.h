// `haulstrike play` with --record, --record-scenario, --replay, --state-hash
// or --automation: the game runs on a scenario session, so that every input
// that reaches it can be written down, played back or sent from outside
// (docs/automation.md).
#pragma once

#include <ostream>

#include "app/play.h"

namespace hs::app {

int runSessionPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hs::app
