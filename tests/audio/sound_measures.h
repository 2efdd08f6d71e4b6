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

// The mean of the samples: a constant offset, heard as a thump where the sound starts and ends.
double Mean(const std::vector<float>& s);

// The RMS of the loudest window of the given length (of the whole sound when it is shorter):
// how loud a short effect is heard, whatever the length of its tail.
double LoudestRms(const std::vector<float>& s, int windowMs, int rate = 44100);

// The share of the energy above a frequency (two second-order high-passes), 0..1.
double EnergyShareAbove(const std::vector<float>& s, double hz, int rate = 44100);

// The frequency with the most energy, averaged over the whole sound (about 5 Hz apart).
double StrongestHz(const std::vector<float>& s, int rate = 44100);

// The worst fall of a sound into near silence: from a moment whose level (RMS of 5 ms) is
// above -45 dBFS to the loudest 5 ms of the 30 ms that start 10 ms later, where those stay
// under -45 dBFS. Only before the last `endMs`, the sound's final fade. The drop in dB (0 when
// the sound never falls below -45 dBFS so) and where; over 12 dB the sound was cut.
struct Cut {
  double dropDb = 0, atSeconds = 0, fromDb = 0, toDb = 0;
};
Cut WorstCut(const std::vector<float>& s, int endMs, int rate = 44100);

// The strongest repetition inside a loop: the correlation (-1..1) of its 50 ms loudness
// envelope with itself shifted by 0.5 s up to half the loop, round the loop. Events placed in a
// pattern that comes round within the loop give a high value.
double EnvelopeRepetition(const std::vector<float>& s, int rate = 44100);

// RMS of 20 ms windows: the quietest over the loudest (1.0 for a steady hum, near 0 for beeps).
double EnvelopeSteadiness(const std::vector<float>& s, int rate = 44100);

}  // namespace tumbrix::test
