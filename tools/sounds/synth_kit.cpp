/*
 * Builds and finishes sound effects as float sample vectors: seeded xorshift noise, biquad filters
 * that keep their own history between samples, mixing, a damped comb-filter room, fades, loop
 * blending, peak scaling, 8-bit quantising and a 16-bit WAV writer. Each step either changes a
 * Signal in place or returns a new one, so the steps can be chained.
 */
#include "synth_kit.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace tumbrix::sounds {

double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Maps the whole uint32 range onto -1..1: 0 gives -1, 2^31 gives 0, and the top value gives just
  // under 1.
  return state_ / 2147483648.0 - 1.0;
}

Biquad Biquad::LowPass(double rate, double hz, double q) {
  Biquad f;
  // The coefficients are divided through by a0, so Step needs no a0 term.
  const double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w),
               a0 = 1 + alpha;
  f.b0 = (1 - c) / 2 / a0, f.b1 = (1 - c) / a0, f.b2 = (1 - c) / 2 / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double rate, double hz, double q) {
  Biquad f;
  const double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w),
               a0 = 1 + alpha;
  f.b0 = (1 + c) / 2 / a0, f.b1 = -(1 + c) / a0, f.b2 = (1 + c) / 2 / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double rate, double hz, double q) {
  Biquad f;
  const double w = 2 * kPi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w),
               a0 = 1 + alpha;
  f.b0 = alpha / a0, f.b1 = 0, f.b2 = -alpha / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - alpha) / a0;
  return f;
}

double Biquad::Step(double x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1, x1 = x, y2 = y1, y1 = y;
  return y;
}

void Biquad::Apply(Signal& s) {
  for (float& v : s) v = float(Step(v));
}

Signal Band(const Signal& s, double rate, double lowHz, double highHz) {
  Signal out = s;
  // The high-pass cuts below lowHz and the low-pass cuts above highHz, each at the default q.
  Biquad high = Biquad::HighPass(rate, lowHz), low = Biquad::LowPass(rate, highHz);
  high.Apply(out);
  low.Apply(out);
  return out;
}

void MixInto(Signal& dst, const Signal& src, std::size_t at, double gain) {
  // Grows with zeros only when needed: a dst of 100, with a src of 50 added at 80, becomes 130
  // long.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * gain);
}

void Room(Signal& s, double rate, double size, double wet) {
  // Four feedback combs of prime-ish lengths, then the dry sound on top.
  const double lengthsMs[] = {29.7, 37.1, 41.1, 43.7};
  // Long enough for the combs to die 60 dB down: the room never stops while it still rings.
  const std::size_t tail = std::size_t(rate * size * 1.0);
  Signal out(s.size() + tail, 0.0f);
  for (double ms : lengthsMs) {
    // At 44100 Hz and size 1, 29.7 ms gives a 1309-sample delay; the max keeps tiny sizes at least
    // one sample.
    const std::size_t d = std::max<std::size_t>(1, std::size_t(ms * size * rate / 1000));
    Signal comb(out.size(), 0.0f);
    double damp = 0;
    for (std::size_t i = 0; i < comb.size(); ++i) {
      const double in = i < s.size() ? s[i] : 0.0;
      const double fed = i >= d ? comb[i - d] : 0.0;
      damp = 0.6 * damp + 0.4 * fed;  // high frequencies die first
      // With a feedback gain of 0.72 through the smoother, the loop gain stays below 1, so each
      // comb decays.
      comb[i] = float(in + 0.72 * damp);
    }
    // Dividing by four keeps the four combs together at the wet level; the dry signal is then
    // added at full level.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += float(comb[i] * wet / 4);
  }
  for (std::size_t i = 0; i < s.size(); ++i) out[i] += s[i];
  s = std::move(out);
}

void Fades(Signal& s, double rate, double inMs, double outMs) {
  const std::size_t in = std::min(s.size(), std::size_t(rate * inMs / 1000));
  const std::size_t out = std::min(s.size(), std::size_t(rate * outMs / 1000));
  // A zero length skips this loop, so there is no divide by zero.
  for (std::size_t i = 0; i < in; ++i) s[i] *= float(std::sin(0.5 * kPi * double(i) / double(in)));
  for (std::size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= float(std::sin(0.5 * kPi * double(i) / double(out)));
}

Signal SeamlessLoop(const Signal& s, std::size_t length, std::size_t blend) {
  Signal out(s.begin(), s.begin() + std::ptrdiff_t(length));
  for (std::size_t i = 0; i < blend && length + i < s.size(); ++i) {
    const double t = 0.5 * kPi * double(i) / double(blend);
    // At i = 0 the output is s[length], the sample just after the loop's end, so the wrap
    // continues without a jump.
    out[i] = float(s[i] * std::sin(t) + s[length + i] * std::cos(t));
  }
  return out;
}

void Normalize(Signal& s, double peakDb) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  // For -1 dB, 10^(-0.05) is about 0.891, so a peak of 0.5 gets a gain near 1.78.
  const float gain = float(std::pow(10.0, peakDb / 20.0) / peak);
  for (float& v : s) v *= gain;
}

void EightBit(Signal& s) {
  for (float& v : s) v = float(std::lround(v * 127.0) / 127.0);
}

bool WriteWav(const std::string& path, const Signal& s, int rate, int channels) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
  };
  // s already holds every channel interleaved, so two bytes per sample covers them all.
  const std::uint32_t data = std::uint32_t(s.size() * 2);
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(std::uint32_t(channels), 2);
  put(std::uint32_t(rate), 4);
  put(std::uint32_t(rate * channels * 2), 4);
  put(std::uint32_t(channels * 2), 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (float v : s)
    put(std::uint32_t(
            std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0)))),
        2);
  return bool(out);
}

}  // namespace tumbrix::sounds
