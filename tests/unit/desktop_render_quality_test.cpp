// What each of the application's quality levels buys the desktop renderer
// (built only with the desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include "platform/desktop/scene_renderer.h"

namespace hs::desktop {
namespace {

TEST(DesktopRenderQuality, RisesFromTheLowestLevelToTheHighest) {
  struct Case {
    int level, levels;
    bool multisample, nearCascade;
  };
  const Case cases[] = {
      {0, 3, false, false}, {1, 3, true, false}, {2, 3, true, true},  {-1, 3, false, false},
      {7, 3, true, true},  // out of range: clamped
      {0, 1, true, true},  // a single level is the highest
      {0, 5, false, false}, {2, 5, true, false}, {3, 5, true, false}, {4, 5, true, true},
  };
  for (const Case& c : cases) {
    RenderQuality quality = renderQualityFor(c.level, c.levels);
    EXPECT_EQ(quality.multisample, c.multisample) << c.level << " of " << c.levels;
    EXPECT_EQ(quality.nearCascade, c.nearCascade) << c.level << " of " << c.levels;
    // Multisampled levels also get the finer shadow map and every ground grain.
    EXPECT_EQ(quality.fineShading, c.multisample) << c.level << " of " << c.levels;
    EXPECT_EQ(quality.farShadowMap, c.multisample ? 2048 : 1024) << c.level << " of " << c.levels;
    // Only the single-sampled levels switch to coarser models sooner.
    EXPECT_EQ(quality.detailReach > 1, !c.multisample) << c.level << " of " << c.levels;
  }
}

}  // namespace
}  // namespace hs::desktop

#endif
