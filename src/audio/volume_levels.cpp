/*
 * Converts the 0..100 settings into mixer volumes through decibel curves.
 */
#include "audio/volume_levels.h"

#include <algorithm>
#include <cmath>

namespace tumbrix {
namespace {

constexpr int kEffectTop = 96;           // three quarters of full scale
constexpr double kEffectRangeDb = 30.0;  // from volume 1 to volume 100

int FromDb(double top, double db) {
  return static_cast<int>(std::lround(top * std::pow(10.0, db / 20.0)));
}

}  // namespace

int EffectMixerVolume(int volume) {
  volume = std::clamp(volume, 0, 100);
  if (volume == 0) return 0;
  // At volume 100 this is 0 dB, giving 96. At volume 1 it is -30 dB, and 96 × 0.0316 gives 3.
  const double db = -kEffectRangeDb * (100 - volume) / 99.0;
  return std::max(1, FromDb(kEffectTop, db));
}

int MusicMasterHundredthsDb(int volume) {
  // volume / 1.2 × 42 equals 35 × volume, so 0 gives -3000 and 100 gives 500.
  return static_cast<int>(std::nearbyint(volume / 1.2 * 42.0 - 3000.0));
}

int MusicMixerVolume(int volume) {
  volume = std::clamp(volume, 0, 100);
  const double belowTop = (MusicMasterHundredthsDb(volume) - MusicMasterHundredthsDb(100)) / 100.0;
  // At volume 50 the level is (-1250 - 500) / 100 = -17.5 dB, and 128 × 0.133 gives 17.
  return std::max(1, FromDb(kMixerFullVolume, belowTop));
}

}  // namespace tumbrix
