#include "audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tumbrix {
namespace {

constexpr int kRate = 44100;
constexpr double kCeiling = 0.87;

// A 440 Hz tone in stereo: quiet, then a stretch over the ceiling (as a sum of effects, loop
// and music can be), then quiet again.
std::vector<std::int16_t> QuietLoudQuiet(double loud) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < kRate; ++i) {
    const double level = i >= kRate / 4 && i < kRate / 2 ? loud : 0.3;
    const auto v = std::int16_t(std::lround(32767 * level * std::sin(2 * M_PI * 440 * i / kRate)));
    s.push_back(v);
    s.push_back(v);
  }
  return s;
}

// Peaks over the ceiling come out at the ceiling, with the gain gliding (no flattened tops);
// quiet sound before the peak and after the release passes unchanged, only delayed.
TEST(PeakLimiter, HoldsPeaksUnderTheCeilingAndLeavesQuietSoundAlone) {
  for (double loud : {0.95, 0.99}) {
    std::vector<std::int16_t> in = QuietLoudQuiet(loud), out = in;
    PeakLimiter limiter(kRate, kCeiling);
    for (std::size_t at = 0; at < out.size(); at += 2048) {  // in the mixer's buffer sizes
      limiter.Process(out.data() + at, int(std::min<std::size_t>(1024, (out.size() - at) / 2)));
    }
    const int delay = int(kRate * 2.0 / 1000) - 1;
    int highest = 0, equalNeighbours = 0;
    for (std::size_t i = 2; i < out.size(); i += 2) {
      highest = std::max(highest, std::abs(out[i]));
      if (std::abs(out[i]) > 0.8 * 32768 && out[i] == out[i - 2]) ++equalNeighbours;
    }
    EXPECT_LE(highest, int(kCeiling * 32768) + 1) << loud;
    EXPECT_EQ(equalNeighbours, 0) << loud;
    for (int i : {1000, 10000, kRate - 2000}) {  // before the loud part, and long after it
      EXPECT_NEAR(out[2 * std::size_t(i + delay)], in[2 * std::size_t(i)], 2)
          << loud << " at " << i;
    }
  }
}

// The music's soft ceiling leaves everything up to 0.7 alone and bends what lies above it
// smoothly and steadily (no step, no flat top) towards full scale, which no input reaches.
TEST(SoftCeiling, LeavesTheBodyAloneAndBendsPeaksUnderFullScale) {
  for (float x : {0.0f, 0.25f, -0.5f, 0.7f, -0.7f}) EXPECT_FLOAT_EQ(SoftCeiling(x), x);
  float previous = SoftCeiling(0.7f);
  for (float x = 0.705f; x < 2.0f; x += 0.005f) {
    const float y = SoftCeiling(x);
    EXPECT_GT(y, previous) << x;            // still rising: peaks keep their shape
    EXPECT_LT(y - previous, 0.0051f) << x;  // and no step
    EXPECT_LT(y, 1.0f) << x;
    EXPECT_FLOAT_EQ(SoftCeiling(-x), -y);
    previous = y;
  }
  EXPECT_GT(SoftCeiling(1.0f), 0.9f);  // a full-scale peak stays loud
}

}  // namespace
}  // namespace tumbrix
