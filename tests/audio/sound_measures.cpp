/*
 * Measures for mono float sample buffers that the audio tests compare against limits: peak and RMS
 * levels, decibels, sample-to-sample steps, flat tops, spectral peaks and the strongest frequency,
 * sudden cuts to silence, and how the loudness envelope repeats or holds steady. The unnamed
 * namespace holds a biquad filter, built by Filter and run by HighPassed and LowPassed, and an
 * in-place FFT shared by SpectralPeaks and StrongestHz. Every function only reads its input and
 * keeps no state between calls.
 */
#include "sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

namespace tumbrix::test {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  std::vector<float> Apply(const std::vector<float>& s) const {
    std::vector<float> out(s.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double y = b0 * s[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = s[i], y2 = y1, y1 = y;
      out[i] = float(y);
    }
    return out;
  }
};

Biquad Filter(bool high, double hz, int rate) {
  const double w = 2 * M_PI * hz / rate, alpha = std::sin(w) / (2 * 0.70710678), c = std::cos(w),
               a0 = 1 + alpha;
  const double k = high ? (1 + c) / 2 : (1 - c) / 2;
  return {k / a0, (high ? -(1 + c) : 1 - c) / a0, k / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Iterative radix-2 forward transform, unscaled; the bit-reversal step below works only when the
// size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // j follows the bit-reversed value of i step by step, and swapping only when i < j moves each
  // pair once.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wn = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wn *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

double Peak(const std::vector<float>& s) {
  double peak = 0;
  for (float v : s) peak = std::max(peak, double(std::fabs(v)));
  return peak;
}

double RmsOf(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

// Clamping the ratio keeps silence at -180 dB instead of minus infinity.
double Db(double ratio) { return 20 * std::log10(std::max(ratio, 1e-9)); }

std::vector<float> HighPassed(const std::vector<float>& s, double hz, int rate) {
  return Filter(true, hz, rate).Apply(s);
}
std::vector<float> LowPassed(const std::vector<float>& s, double hz, int rate) {
  return Filter(false, hz, rate).Apply(s);
}

// Index floor(0.99 * (steps - 1)): 101 samples give 100 steps and pick the 99th smallest (index
// 98); nth_element only partly sorts.
double StepPercentile99(const std::vector<float>& s) {
  if (s.size() < 2) return 0;
  std::vector<float> steps(s.size() - 1);
  for (std::size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
  const auto at = steps.begin() + std::ptrdiff_t(double(steps.size() - 1) * 0.99);
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

// The jump a looped sound makes where its end meets its start.
double SeamStep(const std::vector<float>& s) {
  return s.empty() ? 0.0 : std::fabs(s.front() - s.back());
}

// A run counts repeats of one value at 0.9 or above, so its length in samples is run + 1: three
// equal samples give 3, and a lone loud sample gives 0.
std::size_t LongestFlatTop(const std::vector<float>& s) {
  std::size_t longest = 0, run = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    run = (std::fabs(s[i]) >= 0.9f && s[i] == s[i - 1]) ? run + 1 : 0;
    longest = std::max(longest, run + (run ? 1 : 0));
  }
  return longest;
}

// Takes the 4096-sample block, stepped by 1024, with the most energy, applies a Hann window and
// counts bins within 30 dB of the top that beat all four neighbours on each side; input under 4096
// samples gives 0.
int SpectralPeaks(const std::vector<float>& s, int rate) {
  const std::size_t n = 4096;
  if (s.size() < n) return 0;
  std::size_t best = 0;
  double bestEnergy = -1;
  for (std::size_t at = 0; at + n <= s.size(); at += n / 4) {
    double e = 0;
    for (std::size_t i = at; i < at + n; ++i) e += double(s[i]) * s[i];
    if (e > bestEnergy) best = at, bestEnergy = e;
  }
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < n; ++i)
    a[i] = s[best + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n)));
  Fft(a);
  std::vector<double> magnitude(n / 2);
  for (std::size_t i = 0; i < n / 2; ++i) magnitude[i] = std::abs(a[i]);
  const double top = *std::max_element(magnitude.begin(), magnitude.end());
  const std::size_t from = std::size_t(60.0 * n / rate);  // above the lowest hum
  int peaks = 0;
  for (std::size_t i = std::max<std::size_t>(from, 4); i + 4 < n / 2; ++i) {
    if (magnitude[i] < top * 0.0316) continue;  // -30 dB
    bool local = true;
    for (std::size_t k = i - 4; k <= i + 4 && local; ++k)
      local = k == i || magnitude[k] < magnitude[i];
    peaks += local ? 1 : 0;
  }
  return peaks;
}

double Mean(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += v;
  return s.empty() ? 0.0 : sum / double(s.size());
}

// A running sum of squares over the window; the window is clipped to the signal's length, and the
// max with zero guards against rounding from the subtraction.
double LoudestRms(const std::vector<float>& s, int windowMs, int rate) {
  const std::size_t window = std::min(s.size(), std::size_t(rate) * std::size_t(windowMs) / 1000);
  if (window == 0) return 0;
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return std::sqrt(std::max(best, 0.0) / double(window));
}

// Filtering twice gives a steeper slope; the squared RMS ratio is the share of power above hz.
double EnergyShareAbove(const std::vector<float>& s, double hz, int rate) {
  const double all = RmsOf(s);
  if (all <= 0) return 0;
  const double high = RmsOf(HighPassed(HighPassed(s, hz, rate), hz, rate));
  return (high / all) * (high / all);
}

// Sums the power of Hann-windowed 8192-point blocks overlapping by half, padding short input with
// zeros; samples after the last full block are left out. Bins start above 20 Hz (bin 4 at 44100),
// and the step is rate / 8192, about 5.4 Hz.
double StrongestHz(const std::vector<float>& s, int rate) {
  const std::size_t n = 8192;
  std::vector<double> power(n / 2, 0.0);
  std::vector<float> padded = s;
  if (padded.size() < n) padded.resize(n, 0.0f);
  for (std::size_t at = 0; at + n <= padded.size(); at += n / 2) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i)
      a[i] = padded[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n)));
    Fft(a);
    for (std::size_t i = 0; i < n / 2; ++i) power[i] += std::norm(a[i]);
  }
  const std::size_t from = std::size_t(20.0 * n / rate) + 1;
  const auto best = std::max_element(power.begin() + std::ptrdiff_t(from), power.end());
  return double(best - power.begin()) * rate / double(n);
}

// With 5 ms windows and a 1 ms hop, a time counts as a cut when the 5 ms before it reach -45 dB
// and every window from 10 ms to 40 ms later stays under -45 dB; the largest drop wins. The last
// endMs are left out so the sound's own end is not counted.
Cut WorstCut(const std::vector<float>& s, int endMs, int rate) {
  const std::size_t window = std::size_t(rate / 200), gap = std::size_t(rate / 100),
                    after = std::size_t(3 * rate / 100), hop = std::size_t(rate / 1000);
  const std::size_t end = std::size_t(endMs) * std::size_t(rate) / 1000;
  Cut worst;
  if (s.size() <= end) return worst;
  const std::size_t last = s.size() - end;
  auto level = [&](std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < from + window; ++i) sum += double(s[i]) * s[i];
    return Db(std::sqrt(sum / double(window)));
  };
  for (std::size_t t = window; t + gap + window <= last; t += hop) {
    const double before = level(t - window);
    if (before < -45) continue;
    double later = -200;
    for (std::size_t u = t + gap; u + window <= last && u < t + gap + after; u += hop)
      later = std::max(later, level(u));
    if (later < -45 && before - later > worst.dropDb)
      worst = {before - later, double(t) / rate, before, later};
  }
  return worst;
}

// A 50 ms RMS envelope, mean removed, is compared with itself shifted circularly by 0.5 s up to
// half its length; the best correlation over variance approaches 1 when the envelope repeats.
// Under 2 s of windows or a flat envelope gives 0.
double EnvelopeRepetition(const std::vector<float>& s, int rate) {
  const std::size_t window = std::size_t(rate / 20);
  std::vector<double> envelope;
  for (std::size_t at = 0; at + window <= s.size(); at += window) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += double(s[i]) * s[i];
    envelope.push_back(std::sqrt(sum / double(window)));
  }
  const std::size_t n = envelope.size();
  if (n < 40) return 0;
  double mean = 0;
  for (double e : envelope) mean += e;
  mean /= double(n);
  double variance = 0;
  for (double& e : envelope) e -= mean, variance += e * e;
  if (variance <= 0) return 0;
  double best = -1;
  for (std::size_t lag = 10; lag <= n / 2; ++lag) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += envelope[i] * envelope[(i + lag) % n];
    best = std::max(best, sum / variance);
  }
  return best;
}

// Ratio of the quietest to the loudest 20 ms RMS: 1 for a steady level, 0 for silence or input
// shorter than one window.
double EnvelopeSteadiness(const std::vector<float>& s, int rate) {
  const std::size_t window = std::size_t(rate / 50);
  double low = 1e9, high = 0;
  for (std::size_t at = 0; at + window <= s.size(); at += window) {
    const double rms = RmsOf(std::vector<float>(s.begin() + std::ptrdiff_t(at),
                                                s.begin() + std::ptrdiff_t(at + window)));
    low = std::min(low, rms), high = std::max(high, rms);
  }
  return high > 0 ? low / high : 0.0;
}

}  // namespace tumbrix::test
