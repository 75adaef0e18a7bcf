// The desktop mixer's master bus (built only with the desktop front end).
#ifdef HAULSTRIKE_HAS_DESKTOP

#include <gtest/gtest.h>

#include "platform/desktop/audio_output.h"

namespace hs::desktop {
namespace {

TEST(DesktopAudioTest, SoftLimitPassesQuietSamplesAndBendsLoudOnesBelowFullScale) {
  for (float quiet : {0.0f, 0.3f, -0.5f, kLimiterKnee, -kLimiterKnee})
    EXPECT_FLOAT_EQ(softLimit(quiet), quiet) << quiet;
  float previous = kLimiterKnee;
  for (float loud : {0.81f, 0.9f, 1.0f, 1.5f}) {
    float limited = softLimit(loud);
    EXPECT_GT(limited, previous) << loud;  // louder stays louder
    EXPECT_LT(limited, 1.0f) << loud;
    EXPECT_FLOAT_EQ(softLimit(-loud), -limited) << loud;
    previous = limited;
  }
  for (float huge : {3.0f, 100.0f, 1e30f}) {
    EXPECT_LE(softLimit(huge), 1.0f) << huge;
    EXPECT_GE(softLimit(-huge), -1.0f) << huge;
  }
  // No kink at the knee: just above it the curve still rises at about the input's rate.
  EXPECT_NEAR(softLimit(kLimiterKnee + 0.01f), kLimiterKnee + 0.01f, 0.001f);
}

}  // namespace
}  // namespace hs::desktop

#endif
