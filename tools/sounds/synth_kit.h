// The building blocks of the sound effects: oscillators, noise, filters, envelopes, a small
// room and the finishing steps (fades, seamless loops, peak level, WAV output). Plain C++.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbrix::sounds {

using Signal = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

// A repeatable noise source (xorshift): the same seed gives the same sound on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next();  // white, -1..1
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

 private:
  std::uint32_t state_;
};

// Second-order filter (the audio-EQ cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double rate, double hz, double q = 0.707);
  static Biquad HighPass(double rate, double hz, double q = 0.707);
  static Biquad BandPass(double rate, double hz, double q);
  double Step(double x);
  void Apply(Signal& s);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The band of a signal between two frequencies (two cascaded filters).
Signal Band(const Signal& s, double rate, double lowHz, double highHz);

// Adds src into dst from sample `at`, scaled; dst grows as needed.
void MixInto(Signal& dst, const Signal& src, std::size_t at = 0, double gain = 1.0);

// A small room: a few damped echoes, for the 2004 set's sense of space.
void Room(Signal& s, double rate, double size, double wet);

// Fades of the given lengths at both ends, so no effect starts or stops with a click.
void Fades(Signal& s, double rate, double inMs, double outMs);

// Makes a loop seamless: the sound after `length` samples is blended (at equal power) into
// the loop's start, and the result is `length` samples that repeat without a seam.
Signal SeamlessLoop(const Signal& s, std::size_t length, std::size_t blend);

// Scales so that the highest peak is at the given level (dB of full scale).
void Normalize(Signal& s, double peakDb);

// Quantises to 8 bits (the 1994 set's crunch); silence stays exactly silent.
void EightBit(Signal& s);

// 16-bit PCM WAV, one or two channels (interleaved).
bool WriteWav(const std::string& path, const Signal& s, int rate, int channels = 1);

}  // namespace tumbrix::sounds
