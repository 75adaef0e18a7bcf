// `haulstrike prefs`: inspect and edit the saved-settings store from a shell.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hs {

// Runs `prefs get KEY`, `prefs set KEY VALUE [--int|--float|--string]`,
// `prefs dump` or `prefs help` on the store in `dataDir` (resolved by
// resolveDataDirectory; none is needed for help); `args` are the words after
// "prefs". Returns the exit code: 0 done, 1 absent key or store failure, 2 bad
// arguments.
int runPrefsCommand(const std::vector<std::string>& args,
                    const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                    std::ostream& err);

}  // namespace hs
