// check-data's layout rule for ad banners: the hub shows its banner as a strip
// along the top of the window in every scene but the gameplay scene "Main", so
// no control or label may sit under that strip, at 16:9 or at 4:3.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::app {

// One problem per control or label of `scene` that reaches into the top strip:
// "PATH: under the top banner strip at 1280x720".
std::vector<std::string> bannerStripProblems(const Scene& scene);

}  // namespace hs::app
