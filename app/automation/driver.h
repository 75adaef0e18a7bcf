// The live driver: a running game takes scenario commands one JSON line at a
// time and answers each with one JSON line (docs/automation.md), from stdin
// or from one client on a loopback TCP port.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "app/scenario/session.h"

namespace hs::app {

class AutomationDriver {
 public:
  // `noteInput` is told every command that changed the game (press, set,
  // call, load, …) once it ran, so that the session can be recorded.
  AutomationDriver(scenario::Session& session, std::function<void(const std::string&)> noteInput);

  // The answer to one request line; `quit` becomes true when it asked to end.
  std::string answer(const std::string& request, bool& quit);

 private:
  std::string run(const std::string& command, bool& quit);

  scenario::Session& session_;
  std::function<void(const std::string&)> noteInput_;
};

// "" when `endpoint` is "stdio" or a loopback address 127.0.0.1:PORT (or
// localhost:PORT), else why it is refused.
std::string automationProblem(const std::string& endpoint);

// Answers the requests of `in` on `out` until its end or a quit.
void serveStream(AutomationDriver& driver, std::istream& in, std::ostream& out);

// Listens on 127.0.0.1:PORT (0: a free port), says
// "haulstrike: automation listening on 127.0.0.1:PORT" on `out`, then serves
// one client until it disconnects or quits. Returns 0, or 1 with the reason
// on `err`.
int serveLoopback(AutomationDriver& driver, const std::string& endpoint, std::ostream& out,
                  std::ostream& err);

}  // namespace hs::app
