// Measures of a decoded sound or a rendered tune, as the content tests check them. Signals are
// mono at 44100 Hz (or the rate given), full scale 1.0.
#pragma once

#include <cstddef>
#include <vector>

namespace tumbrix::test {

double Peak(const std::vector<float>& s);
double RmsOf(const std::vector<float>& s);
double Db(double ratio);

// The signal through a second-order high-pass, low-pass or both (a band).
std::vector<float> HighPassed(const std::vector<float>& s, double hz, int rate = 44100);
std::vector<float> LowPassed(const std::vector<float>& s, double hz, int rate = 44100);

// The largest step between neighbouring samples that 99 % of the steps stay under, and the
// step from the last sample back to the first (a loop's seam).
double StepPercentile99(const std::vector<float>& s);
double SeamStep(const std::vector<float>& s);

// The longest run of equal samples at 90 % of full scale or more: a flattened, clipped top.
std::size_t LongestFlatTop(const std::vector<float>& s);

// Spectral peaks within 30 dB of the strongest, in the loudest 93 ms of the sound: a plain
// sine tone has one, a chord of sines one a note, a rich sound many.
int SpectralPeaks(const std::vector<float>& s, int rate = 44100);

// RMS of 20 ms windows: the quietest over the loudest (1.0 for a steady hum, near 0 for beeps).
double EnvelopeSteadiness(const std::vector<float>& s, int rate = 44100);

}  // namespace tumbrix::test
