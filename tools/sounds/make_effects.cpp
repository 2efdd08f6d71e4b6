// Synthesises the game's effects, environment loops and the start-up jingle as WAV files:
//   make_effects FOLDER   writes FOLDER/1994/<name>.wav, FOLDER/2004/<name>.wav, FOLDER/Brixel.wav
// make_sounds.sh encodes them as Ogg Vorbis beside the program.
//
// The 2004 set sounds like the things it names, with most of its energy above 200 Hz so that
// small speakers play it; the 1994 set is chip sound: square and pulse waves and stepped
// noise made at 11025 Hz and quantised to 8 bits. Every tone is made long enough to ring out
// inside its effect, and only the very end is faded; both sets play each effect equally loud.
// Every loop lasts eight seconds, its events scattered so that no pattern comes round, and is
// blended into its own start so that it repeats without a seam.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "synth_kit.h"

namespace fs = std::filesystem;
using namespace tumbrix::sounds;

namespace {

constexpr int kRich = 44100;  // the 2004 set
constexpr int kChip = 11025;  // the 1994 set

enum class Wave { Sine, Square, Pulse25, Saw, Triangle };

double Shape(Wave wave, double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Pulse25: return p < 0.25 ? 1.5 : -0.5;  // no offset: its mean is 0
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
  }
  return 0;
}

// A tone whose frequency and loudness follow functions of the time in seconds.
Signal Tone(int rate, double seconds, Wave wave, const std::function<double(double)>& hz,
            const std::function<double(double)>& level) {
  Signal s(std::size_t(seconds * rate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / rate;
    s[i] = float(Shape(wave, phase) * level(t));
    phase += hz(t) / rate;
  }
  return s;
}

std::function<double(double)> Decay(double seconds) {
  return [seconds](double t) { return std::exp(-t / seconds); };
}
std::function<double(double)> Fixed(double value) {
  return [value](double) { return value; };
}
std::function<double(double)> Glide(double from, double to, double seconds) {
  return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

// Time constants of an exponential decay after which it has fallen by 60 dB (the full set's
// silence) or by 48 dB (below the 1994 set's last bit): a sound made this long rings out inside
// itself instead of being cut while it still sounds.
constexpr double kRingOut = 6.9;
constexpr double kChipRingOut = 5.5;

// A struck tone: a quick attack, `hold` seconds at full level, then a decay of time constant
// tau, made long enough to die away (kRingOut, or kChipRingOut for the 1994 set).
Signal Ring(int rate, Wave wave, const std::function<double(double)>& hz, double tau,
            double hold = 0, double attack = 0.001) {
  const double ringOut = rate == 44100 ? kRingOut : kChipRingOut;
  return Tone(rate, hold + ringOut * tau, wave, hz, [=](double t) {
    return std::min(t / attack, 1.0) * (t < hold ? 1.0 : std::exp(-(t - hold) / tau));
  });
}

// A struck bell or chime: a few inharmonic partials, the higher ones dying sooner. tau is the
// fundamental's time constant; the bell rings until it is 60 dB down.
Signal Bell(int rate, double hz, double tau, double brightness = 1.0) {
  static const double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
  static const double kLevels[] = {1.0, 0.55, 0.4, 0.25, 0.15};
  Signal out(std::size_t(kRingOut * tau * rate), 0.0f);
  for (int k = 0; k < 5; ++k) {
    const double f = hz * kRatios[k];
    if (f > rate / 2.2) continue;
    MixInto(out, Ring(rate, Wave::Sine, Fixed(f), tau * 1.5 / (1.5 + k * brightness)), 0,
            kLevels[k]);
  }
  return out;
}

// A plucked string (Karplus-Strong): bright at first, mellowing as it rings, and 60 dB down at
// its end.
Signal Pluck(int rate, double hz, double seconds, std::uint32_t seed) {
  Noise noise(seed);
  const std::size_t period = std::max<std::size_t>(2, std::size_t(rate / hz));
  Signal line(period);
  for (float& v : line) v = float(noise.Next());
  Signal out(std::size_t(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t k = i % period;
    const float next = line[(k + 1) % period];
    out[i] = line[k] * float(std::exp(-kRingOut * double(i) / double(out.size())));
    line[k] = 0.497f * (line[k] + next);
  }
  return out;
}

Signal Silence(int rate, double seconds) { return Signal(std::size_t(seconds * rate), 0.0f); }

// Soft saturation: the peaks are rounded off and the body comes up, as in a loud real sound.
void Drive(Signal& s, double amount) {
  Normalize(s, 0);
  for (float& v : s) v = float(std::tanh(amount * v) / std::tanh(amount));
}

// Noise through a band, under a level function.
Signal NoiseBand(int rate, double seconds, std::uint32_t seed, double lowHz, double highHz,
                 const std::function<double(double)>& level) {
  Noise noise(seed);
  Signal s(std::size_t(seconds * rate));
  for (float& v : s) v = float(noise.Next());
  s = Band(s, rate, lowHz, highHz);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= float(level(double(i) / rate));
  return s;
}

// A click, crackle or tick: band-limited noise that dies away with time constant tau.
Signal NoiseBurst(int rate, double tau, std::uint32_t seed, double lowHz, double highHz) {
  return NoiseBand(rate, kRingOut * tau, seed, lowHz, highHz, Decay(tau));
}

// Chip noise: a random level held for a number of samples (lower rate, lower "pitch").
Signal ChipNoise(double seconds, std::uint32_t seed, const std::function<double(double)>& holdHz,
                 const std::function<double(double)>& level) {
  Noise noise(seed);
  Signal s(std::size_t(seconds * kChip));
  double held = 0, clock = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kChip;
    clock += holdHz(t) / kChip;
    if (clock >= 1) clock -= std::floor(clock), held = noise.Next() > 0 ? 1.0 : -1.0;
    s[i] = float(held * level(t));
  }
  return s;
}

// Chip noise that dies away with time constant tau, long enough to fall under the last bit.
Signal ChipBurst(double tau, std::uint32_t seed, const std::function<double(double)>& holdHz) {
  return ChipNoise(kChipRingOut * tau, seed, holdHz, Decay(tau));
}

// A bubble: a sine whose pitch rises quickly as it decays, the sound of air in water; it rings
// out inside its length.
Signal Bubble(int rate, double hz, double seconds) {
  return Tone(
      rate, seconds, Wave::Sine, [=](double t) { return hz * (1 + 2.5 * t / seconds); },
      [=](double t) {
        return std::sin(kPi * std::min(t / 0.002, 0.5)) * std::exp(-kRingOut * t / seconds);
      });
}

// Times for n events over a loop of the given length that do not fall into a pattern the ear
// can pick up: clusters of one to four events around random centres, so some moments are busy
// and others quiet, as in a real stream or fire.
std::vector<double> Scatter(Noise& n, int count, double seconds, double spread) {
  std::vector<double> at;
  while (int(at.size()) < count) {
    const double centre = n.Uniform(0, seconds);
    const int cluster = 1 + int(n.Uniform(0, 3.99));
    for (int k = 0; k < cluster && int(at.size()) < count; ++k)
      at.push_back(std::clamp(centre + n.Uniform(-spread, spread), 0.0, seconds));
  }
  return at;
}

// The 1994 set is made at 11025 Hz and 8 bits, then stored at 44100 Hz (interpolated and
// smoothed like the output stage of an old sound card): the encoder then keeps its fades and
// seams clean, and the mixer plays it without resampling.
Signal FromChip(const Signal& chip, bool loop) {
  Signal out(chip.size() * 4);
  for (std::size_t i = 0; i < chip.size(); ++i) {
    const float a = chip[i], b = i + 1 < chip.size() ? chip[i + 1] : loop ? chip[0] : 0.0f;
    for (int k = 0; k < 4; ++k) out[4 * i + std::size_t(k)] = a + (b - a) * float(k) / 4.0f;
  }
  // Twice through the filter, the second time over the loop's end and start again, so that a
  // loop's filter state carries over its seam.
  Biquad smooth = Biquad::LowPass(kRich, 5000);
  for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
    Signal filtered = out;
    for (float& v : filtered) v = float(smooth.Step(v));
    if (pass == (loop ? 1 : 0)) out = filtered;
  }
  return out;
}

// Removes a constant offset and anything under 20 Hz: a pulse wave or a one-sided burst would
// otherwise thump at the start and end of the sound.
void BlockDc(Signal& s, int rate) {
  const double r = 1 - 2 * kPi * 20.0 / rate;
  double x1 = 0, y1 = 0;
  for (float& v : s) {
    const double y = v - x1 + r * y1;
    x1 = v, y1 = y;
    v = float(y);
  }
}

// The RMS of the loudest 100 ms of a sound (of all of it when shorter): how loud a short effect
// is heard, whatever the length of its tail.
double LoudestRms(const Signal& s, int rate) {
  const std::size_t window = std::min(s.size(), std::size_t(rate / 10));
  if (window == 0) return 0;
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return std::sqrt(best / double(window));
}

struct Output {
  fs::path folder;
  bool ok = true;
  // An effect at the loudness (RMS of its loudest 100 ms, dB of full scale) that both sets
  // share for it, so switching the art set does not change how loud the game is. Its peak
  // keeps 1.5 dB of headroom. Every effect rings out inside itself; only the last moments are
  // faded.
  void Effect(const std::string& name, Signal s, int rate, double loudnessDb, bool chip = false) {
    BlockDc(s, rate);
    Fades(s, rate, 2, 0);
    Signal padded = Silence(rate, 0.003);  // keeps the encoder's first samples quiet
    MixInto(padded, s, padded.size());
    float peak = 0;
    for (float v : padded) peak = std::max(peak, std::fabs(v));
    const double gain = std::min(std::pow(10.0, loudnessDb / 20) / LoudestRms(padded, rate),
                                 std::pow(10.0, -1.5 / 20) / peak);
    for (float& v : padded) v *= float(gain);
    if (chip) {
      // The tail under one step of 8 bits ends here; the fade below takes the
      // last step down smoothly instead of the quantiser.
      std::size_t last = 0;
      for (std::size_t i = 0; i < padded.size(); ++i)
        if (std::fabs(padded[i]) >= 1.0f / 127) last = i;
      padded.resize(std::min(padded.size(), last + std::size_t(0.01 * rate)));
      EightBit(padded);
      padded = FromChip(padded, false);
    }
    const int stored = chip ? kRich : rate;
    Fades(padded, stored, 0, chip ? 25 : 12);
    padded.resize(padded.size() + std::size_t(stored * 0.003), 0.0f);
    ok = WriteWav((folder / (name + ".wav")).string(), padded, stored) && ok;
  }
  // Loops are beds under the effects: all at one loudness, their peaks kept low.
  void Loop(const std::string& name, Signal s, int rate, double seconds, double rmsDb,
            bool chip = false) {
    BlockDc(s, rate);
    Signal loop = SeamlessLoop(s, std::size_t(seconds * rate), std::size_t(0.25 * rate));
    double sum = 0, peak = 0;
    for (float v : loop) sum += double(v) * v, peak = std::max(peak, double(std::fabs(v)));
    const double rms = std::sqrt(sum / double(loop.size()));
    Normalize(loop, std::min(20 * std::log10(peak / rms) + rmsDb, -4.0));
    if (chip) {
      EightBit(loop);
      loop = FromChip(loop, true);
    }
    ok = WriteWav((folder / (name + ".wav")).string(), loop, chip ? kRich : rate) && ok;
  }
};

// How loud each effect is heard (RMS of its loudest 100 ms), the same in both sets.
constexpr double kBomb = -16, kWon = -17, kBlast = -12, kLost = -16, kFlag = -17, kBounce = -19,
                 kDeath = -15;
// Environment loops: the whole loop's RMS, and its length: long enough that its bubbles,
// crackles and sparks do not audibly come round again.
constexpr double kLoopDb = -27.5, kHumDb = -28.0, kLoopSeconds = 8.0, kLoopMade = 8.3;

// ---- the 2004 set --------------------------------------------------------------------------

void Rich(Output& out) {
  const int r = kRich;
  // Bomb picked up: a metallic clunk and a rising two-note chime.
  {
    Signal s = NoiseBurst(r, 0.01, 11, 1500, 6000);
    MixInto(s, Bell(r, 880, 0.16), 0, 0.7);
    MixInto(s, Bell(r, 1318.5, 0.14), std::size_t(0.07 * r), 0.7);
    Room(s, r, 0.5, 0.25);
    out.Effect("bom", s, r, kBomb);
  }
  // Won: a plucked and chimed arpeggio C E G C with a ringing chord.
  {
    Signal s;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
      MixInto(s, Pluck(r, notes[i], 1.4 - 0.12 * i, 20 + i), std::size_t(i * 0.11 * r), 0.6);
      MixInto(s, Bell(r, notes[i] * 2, 0.3 - 0.03 * i, 0.5), std::size_t(i * 0.11 * r), 0.25);
    }
    Room(s, r, 0.8, 0.35);
    out.Effect("gewonnen", s, r, kWon);
  }
  // Explosion: a sharp crack, a roar that darkens as it dies, a thump and flying debris.
  {
    Signal s = NoiseBurst(r, 0.012, 31, 1000, 8000);
    for (float& v : s) v *= 0.3f;
    Noise n(32);
    Signal roar(std::size_t(kRingOut * 0.28 * r));
    Biquad sweep;
    for (std::size_t i = 0; i < roar.size(); ++i) {
      const double t = double(i) / r;
      if (i % 64 == 0) sweep = Biquad::LowPass(r, 300 + 3500 * std::exp(-t / 0.12), 0.9);
      roar[i] = float(sweep.Step(n.Next()) * std::exp(-t / 0.28));
    }
    Biquad::HighPass(r, 150).Apply(roar);
    MixInto(s, roar, 0, 2.5);
    MixInto(s, Ring(r, Wave::Sine, Glide(110, 45, 0.3), 0.09), 0, 0.45);
    for (int k = 0; k < 14; ++k) {
      const double at = n.Uniform(0.08, 0.7);
      MixInto(s, NoiseBurst(r, 0.003, 40 + k, 1500, 5000), std::size_t(at * r),
              n.Uniform(0.1, 0.35));
    }
    Drive(s, 4);
    Room(s, r, 0.7, 0.3);
    out.Effect("ontplof", s, r, kBlast);
  }
  // Lost: a sad brass slide down three steps and a long wobbling last note.
  {
    Signal s;
    const double steps[] = {392.0, 370.0, 349.2};
    for (int i = 0; i < 3; ++i)
      MixInto(s,
              Tone(r, 0.3, Wave::Saw, Fixed(steps[i]),
                   [](double t) { return std::exp(-t / 0.5) * std::min(1.0, (0.3 - t) / 0.04); }),
              std::size_t(i * 0.25 * r));
    MixInto(s,
            Ring(
                r, Wave::Saw,
                [](double t) {
                  return 329.6 * (1 + 0.012 * std::sin(2 * kPi * 6 * t)) *
                         (1 - 0.04 * std::min(t, 1.0));
                },
                0.2, 0.25, 0.01),
            std::size_t(0.75 * r));
    Biquad::LowPass(r, 1800, 1.2).Apply(s);
    Room(s, r, 0.5, 0.3);
    out.Effect("verloren", s, r, kLost);
  }
  // Flag taken: a bright glassy chime, two notes a fifth apart, with a sparkle.
  {
    Signal s = Bell(r, 1318.5, 0.2, 0.7);
    MixInto(s, Bell(r, 1975.5, 0.18, 0.7), std::size_t(0.06 * r), 0.8);
    MixInto(s, NoiseBurst(r, 0.025, 51, 5000, 12000), 0, 0.15);
    Room(s, r, 0.5, 0.2);
    out.Effect("vlag", s, r, kFlag);
  }
  // Bounce: a rubber ball on a wooden floor, heard a hundred times a minute: a short click of
  // contact, then a hollow knock whose few partials sit well above 300 Hz and die within a
  // tenth of a second, pitched down a little as the rubber gives.
  {
    Signal s = NoiseBurst(r, 0.0012, 61, 2000, 7000);
    for (float& v : s) v *= 0.5f;
    struct Mode {
      double hz, tau, level;
    };
    for (const Mode& m : {Mode{540, 0.026, 1.0}, Mode{1210, 0.014, 0.45}, Mode{1960, 0.008, 0.25}})
      MixInto(
          s,
          Ring(
              r, Wave::Sine, [m](double t) { return m.hz * (0.93 + 0.07 * std::exp(-t / 0.01)); },
              m.tau, 0, 0.0005),
          0, m.level);
    MixInto(s, Ring(r, Wave::Sine, Fixed(190), 0.018, 0, 0.001), 0, 0.3);  // a little weight
    Room(s, r, 0.3, 0.1);
    out.Effect("bots", s, r, kBounce);
  }
  // Drowned: a splash and a gurgle of rising bubbles.
  {
    Signal s = NoiseBand(r, kRingOut * 0.12 + 0.01, 71, 400, 4000,
                         [](double t) { return std::min(t / 0.01, 1.0) * std::exp(-t / 0.12); });
    Noise n(72);
    for (int k = 0; k < 24; ++k) {
      MixInto(s, Bubble(r, n.Uniform(350, 1100), n.Uniform(0.03, 0.08)),
              std::size_t(n.Uniform(0.05, 0.85) * r), n.Uniform(0.3, 0.7));
    }
    Room(s, r, 0.5, 0.25);
    out.Effect("waterdood", s, r, kDeath);
  }
  // Electrocuted: a crackling buzz that dies in sparks.
  {
    Signal s = Tone(
        r, kRingOut * 0.3, Wave::Saw, [](double t) { return 120 * (1 - 0.3 * std::min(t, 1.0)); },
        [](double t) { return (0.6 + 0.4 * std::sin(2 * kPi * 23 * t)) * std::exp(-t / 0.3); });
    Biquad::HighPass(r, 200).Apply(s);
    Biquad::LowPass(r, 3000).Apply(s);
    Drive(s, 3);
    Noise n(82);
    for (int k = 0; k < 30; ++k) {
      MixInto(s, NoiseBurst(r, 0.002, 83 + k, 2000, 9000), std::size_t(n.Uniform(0, 0.75) * r),
              n.Uniform(0.05, 0.15));
    }
    out.Effect("elektriciteitdood", s, r, kDeath);
  }
  // Hit by the laser: a falling zap with a sizzle.
  {
    Signal s = Ring(r, Wave::Saw, Glide(2400, 180, 0.6), 0.22);
    MixInto(s, Ring(r, Wave::Sine, Glide(3600, 270, 0.6), 0.18), 0, 0.5);
    Biquad::LowPass(r, 6000).Apply(s);
    MixInto(s, NoiseBurst(r, 0.08, 91, 3000, 9000), 0, 0.2);
    Room(s, r, 0.4, 0.2);
    out.Effect("laserdood", s, r, kDeath);
  }

  // Environment loops: quiet beds under the effects. Each is made longer than its loop and
  // blended into its start.
  const double made = kLoopMade;
  // Water: a murmuring stream with bubbles and drips.
  {
    Signal s = NoiseBand(r, made, 101, 250, 1400, [](double t) {
      return 0.5 + 0.1 * std::sin(2 * kPi * 0.37 * t) + 0.06 * std::sin(2 * kPi * 1.13 * t);
    });
    Noise n(102);
    for (double at : Scatter(n, 70, made - 0.1, 0.15)) {
      MixInto(s, Bubble(r, n.Uniform(500, 1400), n.Uniform(0.03, 0.08)), std::size_t(at * r),
              n.Uniform(0.5, 1.1));
    }
    for (double at : Scatter(n, 11, made - 0.2, 0.4)) {
      const double hz = n.Uniform(1600, 2800);
      MixInto(s,
              Ring(
                  r, Wave::Sine, [hz](double t) { return hz * (1 + 4 * std::min(t, 0.1)); }, 0.02),
              std::size_t(at * r), n.Uniform(0.6, 1.0));
    }
    Room(s, r, 0.6, 0.3);
    out.Loop("water", s, r, kLoopSeconds, kLoopDb);
  }
  // Fire: a low roar that flickers, a hiss, and crackles and pops.
  {
    Noise n(111);
    Signal s = NoiseBand(r, made, 112, 120, 600, [](double t) {
      return 0.6 + 0.25 * std::sin(2 * kPi * 1.7 * t) * std::sin(2 * kPi * 0.7 * t);
    });
    MixInto(s, NoiseBand(r, made, 113, 2500, 7000, Fixed(0.08)));
    int k = 0;
    for (double at : Scatter(n, 160, made - 0.05, 0.12)) {
      const double low = n.Uniform(900, 2200);
      MixInto(s, NoiseBurst(r, n.Uniform(0.001, 0.004), 120 + k++, low, low * 2.2),
              std::size_t(at * r), n.Uniform(0.8, 3.0));
    }
    out.Loop("vuur", s, r, kLoopSeconds, kLoopDb);
  }
  // Electricity: a mains hum with its harmonics, a crackle now and then and a few louder arcs.
  {
    Signal s = Tone(r, made, Wave::Saw, Fixed(100), Fixed(0.4));
    MixInto(s, Tone(r, made, Wave::Square, Fixed(50), Fixed(0.25)));
    Biquad::BandPass(r, 600, 0.8).Apply(s);
    Noise n(131);
    int k = 0;
    for (double at : Scatter(n, 40, made - 0.05, 0.08)) {
      MixInto(s, NoiseBurst(r, 0.0015, 140 + k++, 2000, 8000), std::size_t(at * r),
              n.Uniform(0.2, 0.6));
    }
    for (double at : {1.3, 4.1, 6.6}) {
      for (int z = 0; z < 6; ++z)
        MixInto(s, NoiseBurst(r, 0.004, 190 + k++, 1500, 7000),
                std::size_t((at + n.Uniform(0, 0.12)) * r), n.Uniform(0.4, 0.8));
    }
    out.Loop("elektriciteit", s, r, kLoopSeconds, kHumDb);
  }
  // Laser: a steady hum (a low chord of saws through a resonance, breathing slowly), no beeps.
  {
    Signal s = Tone(r, made, Wave::Saw, Fixed(110),
                    [](double t) { return 0.5 * (1 + 0.15 * std::sin(2 * kPi * 0.25 * t)); });
    MixInto(s, Tone(r, made, Wave::Saw, Fixed(165.2), Fixed(0.3)));
    MixInto(s, Tone(r, made, Wave::Sine, Fixed(880),
                    [](double t) { return 0.12 * (1 + 0.3 * std::sin(2 * kPi * 0.75 * t)); }));
    Biquad::LowPass(r, 1400, 2.0).Apply(s);
    out.Loop("laser", s, r, kLoopSeconds, kHumDb);
  }
}

// ---- the 1994 set --------------------------------------------------------------------------

void Chip(Output& out) {
  const int r = kChip;
  // Notes one after another, each held for `each` seconds and then dying with time constant tau.
  auto notes = [&](std::initializer_list<double> hz, double each, Wave wave, double tau) {
    Signal s;
    std::size_t at = 0;
    for (double f : hz) {
      MixInto(s, Ring(r, wave, Fixed(f), tau, each), at);
      at += std::size_t(each * r);
    }
    return s;
  };
  out.Effect("bom", notes({1046.5, 1318.5, 1568.0}, 0.04, Wave::Pulse25, 0.03), r, kBomb, true);
  {
    Signal s = notes({523.25, 659.25, 783.99}, 0.09, Wave::Square, 0.01);
    MixInto(s,
            Ring(
                r, Wave::Square,
                [](double t) { return 1046.5 * (1 + 0.01 * std::sin(2 * kPi * 7 * t)); }, 0.2),
            std::size_t(0.27 * r));
    out.Effect("gewonnen", s, r, kWon, true);
  }
  out.Effect("ontplof", ChipNoise(kChipRingOut * 0.2, 201, Glide(6000, 300, 0.5), Decay(0.2)), r,
             kBlast, true);
  {
    Signal s = notes({587.3, 523.25, 466.2}, 0.15, Wave::Square, 0.01);
    MixInto(s, Ring(r, Wave::Square, Glide(440, 110, 0.4), 0.15), std::size_t(0.45 * r));
    out.Effect("verloren", s, r, kLost, true);
  }
  out.Effect("vlag", notes({1046.5, 1568.0}, 0.06, Wave::Pulse25, 0.05), r, kFlag, true);
  // Bounce: a short chip knock, high enough for a small speaker: a noise tick and a square
  // that drops a fourth as it dies.
  {
    Signal s = ChipBurst(0.003, 205, Fixed(3000));
    for (float& v : s) v *= 0.6f;
    MixInto(s, Ring(r, Wave::Square, Glide(660, 440, 0.03), 0.024), 0, 0.8);
    out.Effect("bots", s, r, kBounce, true);
  }
  {
    Signal s = ChipNoise(kChipRingOut * 0.2, 211, Fixed(1800), Decay(0.2));
    MixInto(s, Ring(r, Wave::Square, Glide(700, 150, 0.6), 0.25), 0, 0.6);
    out.Effect("waterdood", s, r, kDeath, true);
  }
  {
    Signal s = Tone(r, kChipRingOut * 0.3, Wave::Square, Fixed(110), [](double t) {
      return (std::sin(2 * kPi * 25 * t) > 0 ? 1.0 : 0.3) * std::exp(-t / 0.3);
    });
    MixInto(s, ChipBurst(0.15, 221, Fixed(4000)), 0, 0.5);
    out.Effect("elektriciteitdood", s, r, kDeath, true);
  }
  out.Effect("laserdood", Ring(r, Wave::Square, Glide(2000, 200, 0.45), 0.2), r, kDeath, true);

  const double made = kLoopMade;
  {  // water: stepped noise murmur and chip bubbles
    Signal s = ChipNoise(made, 231, Fixed(900), Fixed(0.25));
    Noise n(232);
    for (double at : Scatter(n, 34, made - 0.15, 0.2)) {
      const double hz = n.Uniform(400, 900);
      MixInto(
          s,
          Ring(
              r, Wave::Square, [hz](double t) { return hz * (1 + 20 * std::min(t, 0.1)); }, 0.02),
          std::size_t(at * r), 0.6);
    }
    out.Loop("water", s, r, kLoopSeconds, kLoopDb, true);
  }
  {  // fire: a stepped-noise rumble with bright noise crackles
    Signal s = ChipNoise(made, 241, Fixed(1200), Fixed(0.3));
    Noise n(242);
    int k = 0;
    for (double at : Scatter(n, 90, made - 0.05, 0.1)) {
      MixInto(s, ChipBurst(0.003, 250 + k++, Fixed(5000)), std::size_t(at * r),
              n.Uniform(0.5, 1.0));
    }
    out.Loop("vuur", s, r, kLoopSeconds, kLoopDb, true);
  }
  {  // electricity: a buzzing pulse hum with bursts of sparks
    Signal s = Tone(r, made, Wave::Pulse25, Fixed(120), Fixed(0.5));
    Noise n(262);
    for (double at : Scatter(n, 14, made - 0.3, 0.2))
      MixInto(
          s,
          ChipNoise(n.Uniform(0.05, 0.2), 270 + std::uint32_t(at * 100), Fixed(3000), Fixed(0.4)),
          std::size_t(at * r));
    out.Loop("elektriciteit", s, r, kLoopSeconds, kHumDb, true);
  }
  {  // laser: a pulse-width hum
    Signal s(std::size_t(made * r));
    double phase = 0.37;  // no edge of the wave right at the loop's seam
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = double(i) / r, duty = 0.25 + 0.1 * std::sin(2 * kPi * 0.25 * t);
      s[i] = float((phase - std::floor(phase)) < duty ? 0.5 : -0.5);
      phase += 165.0 / r;
    }
    out.Loop("laser", s, r, kLoopSeconds, kHumDb, true);
  }
}

// The start-up jingle: chimes unfolding over a low fifth, in stereo.
Signal Jingle() {
  const int r = kRich;
  const double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
  const Signal low = Ring(r, Wave::Triangle, Fixed(130.8), 0.36, 0, 0.005);
  const Signal fifth = Ring(r, Wave::Triangle, Fixed(196.0), 0.36, 0, 0.005);
  Signal left(low.size(), 0.0f), right = left;
  for (int i = 0; i < 5; ++i) {
    const Signal bell = Bell(r, notes[i], 0.36 - 0.04 * i, 0.6);
    const double pan = 0.2 + 0.15 * i;
    MixInto(left, bell, std::size_t(i * 0.12 * r), 1 - pan);
    MixInto(right, bell, std::size_t(i * 0.12 * r), pan);
  }
  MixInto(left, low, 0, 0.5);
  MixInto(right, fifth, 0, 0.5);
  Room(left, r, 1.0, 0.35);
  Room(right, r, 1.1, 0.35);
  Fades(left, r, 5, 100);
  Fades(right, r, 5, 100);
  Signal stereo(left.size() * 2);
  for (std::size_t i = 0; i < left.size(); ++i)
    stereo[2 * i] = left[i], stereo[2 * i + 1] = i < right.size() ? right[i] : 0;
  Normalize(stereo, -3);
  return stereo;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_effects FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  Output rich{folder / "2004"}, chip{folder / "1994"};
  fs::create_directories(rich.folder);
  fs::create_directories(chip.folder);
  Rich(rich);
  Chip(chip);
  const bool jingle = WriteWav((folder / "Brixel.wav").string(), Jingle(), kRich, 2);
  if (!rich.ok || !chip.ok || !jingle) {
    std::cerr << "make_effects: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
