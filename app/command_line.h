// The command line of the one haulstrike binary.
#pragma once

namespace hs::app {

// Parses and runs a command; returns the process exit code (2: usage error).
int runCommandLine(int argc, char** argv);

}  // namespace hs::app
