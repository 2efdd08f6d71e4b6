#include "audio/volume_levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tumbrix {
namespace {

double DbBelowFull(int mixerVolume) {
  return 20 * std::log10(double(mixerVolume) / kMixerFullVolume);
}

// Effects and loop: 0 is silent, every other setting is heard, louder settings are never
// quieter, and the top leaves headroom for a few sounds at once.
TEST(EffectVolume, ZeroIsSilentAndEveryOtherStepIsAudibleAndOrdered) {
  EXPECT_EQ(EffectMixerVolume(0), 0);
  EXPECT_EQ(EffectMixerVolume(-5), 0);
  int previous = 0;
  for (int v = 1; v <= 100; ++v) {
    EXPECT_GE(EffectMixerVolume(v), std::max(previous, 1)) << v;
    previous = EffectMixerVolume(v);
  }
  EXPECT_LT(EffectMixerVolume(100), kMixerFullVolume);
  EXPECT_GE(EffectMixerVolume(100), kMixerFullVolume / 2);
  EXPECT_EQ(EffectMixerVolume(250), EffectMixerVolume(100));
  EXPECT_NEAR(DbBelowFull(EffectMixerVolume(50)) - DbBelowFull(EffectMixerVolume(100)), -15, 1);
}

// Music: 35 · volume − 3000 hundredths of a decibel, with 100 at full scale.
TEST(MusicVolume, MasterVolumeFormulaAndItsDecibelSteps) {
  struct Case {
    int volume;
    int hundredthsDb;
  } cases[] = {{0, -3000}, {50, -1250}, {75, -375}, {100, 500}};
  for (const Case& c : cases) {
    EXPECT_EQ(MusicMasterHundredthsDb(c.volume), c.hundredthsDb) << c.volume;
    const double exact = kMixerFullVolume * std::pow(10.0, (c.hundredthsDb - 500) / 2000.0);
    EXPECT_NEAR(MusicMixerVolume(c.volume), exact, 0.5) << c.volume;
  }
  EXPECT_EQ(MusicMixerVolume(100), kMixerFullVolume);
  EXPECT_GT(MusicMixerVolume(0), 0);  // quiet, not off: the formula has no silent setting
}

}  // namespace
}  // namespace tumbrix
