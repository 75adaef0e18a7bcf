// Soak: the bot plays the whole campaign headless again and again in one
// process for a number of frames, and the resident memory is sampled at the
// end of every campaign, the same point of each cycle. Memory that grows
// from the second cycle on (the first fills the caches) fails the soak.
//
// usage: hs_soak [FRAMES]   (default 3000000)
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/autoplay/campaign.h"
#include "app/registration.h"
#include "app/temp_dir.h"
#include "platform/engine.h"

namespace {

// Growth beyond this between the second and the last cycle fails the soak;
// below it the allocator's own slack can explain it.
constexpr double kAllowedGrowthMb = 8;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  const long long frames = argc > 1 ? std::atoll(argv[1]) : 3000000;
  hs::app::registerAllTypes();
  hs::app::TempDir data("hs_soak_");
  hs::Engine engine(hs::EngineConfig{.dataDir = data.path(), .headless = true});
  engine.scenes().loadBuildList();
  engine.scenes().loadSceneNow(engine.scenes().buildList().front());
  std::ostringstream progress;  // the bot's own lines; only the figures are printed
  std::vector<double> samples;
  const auto started = std::chrono::steady_clock::now();
  long long frame = 0;
  while (frame < frames) {
    hs::app::autoplay::Campaign campaign(engine, progress, hs::app::autoplay::wholeCampaign(), 900);
    for (; frame < frames && campaign.step(); ++frame)
      engine.frame();
    if (frame < frames) samples.push_back(residentMb());
    progress.str({});
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "soak: " << frame << " frames (" << engine.time().unscaledTime() / 3600
            << " h of game) in " << seconds << " s, " << samples.size()
            << " whole campaigns; resident memory after each, MB:";
  for (double mb : samples)
    std::cout << " " << static_cast<int>(mb + 0.5);
  std::cout << "\n";
  if (samples.size() < 3) {
    std::cout << "soak: too few campaigns to judge growth\n";
    return 0;
  }
  const double growth = samples.back() - samples[1];
  std::cout << "soak: growth from the second campaign to the last " << growth << " MB (allowed "
            << kAllowedGrowthMb << ")\n";
  return growth <= kAllowedGrowthMb ? 0 : 1;
}
