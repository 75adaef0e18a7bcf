// `haulstrike check-data`: loads every scene of the build list and every data
// asset, and reports the first fault.
#pragma once

#include <filesystem>
#include <ostream>

namespace hs::app {

// 0 when all is well, 1 on the first fault (printed to `err`).
int runCheckData(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);

}  // namespace hs::app
