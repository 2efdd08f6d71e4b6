// Synthesises the game's effects, environment loops and the start-up jingle as WAV files:
//   make_effects FOLDER   writes FOLDER/1994/<name>.wav, FOLDER/2004/<name>.wav, FOLDER/Brixel.wav
// make_sounds.sh encodes them as Ogg Vorbis beside the program.
//
// The 2004 set sounds like the things it names, with most of its energy above 200 Hz so that
// small speakers play it; the 1994 set is chip sound: square and pulse waves and stepped
// noise made at 11025 Hz and quantised to 8 bits. Every effect starts and ends with a short fade;
// every loop is blended into its own start so that it repeats without a seam.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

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
    case Wave::Pulse25: return p < 0.25 ? 1.0 : -1.0;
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

// A struck bell or chime: a few inharmonic partials, each with its own decay.
Signal Bell(int rate, double hz, double seconds, double brightness = 1.0) {
  static const double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
  static const double kLevels[] = {1.0, 0.55, 0.4, 0.25, 0.15};
  Signal out(std::size_t(seconds * rate), 0.0f);
  for (int k = 0; k < 5; ++k) {
    const double f = hz * kRatios[k];
    if (f > rate / 2.2) continue;
    MixInto(out, Tone(rate, seconds, Wave::Sine, Fixed(f), Decay(seconds / (1.5 + k * brightness))),
            0, kLevels[k]);
  }
  return out;
}

// A plucked string (Karplus-Strong): bright at first, mellowing as it rings.
Signal Pluck(int rate, double hz, double seconds, std::uint32_t seed) {
  Noise noise(seed);
  const std::size_t period = std::max<std::size_t>(2, std::size_t(rate / hz));
  Signal line(period);
  for (float& v : line) v = float(noise.Next());
  Signal out(std::size_t(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t k = i % period;
    const float next = line[(k + 1) % period];
    out[i] = line[k];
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

// A bubble: a sine whose pitch rises quickly as it decays, the sound of air in water.
Signal Bubble(int rate, double hz, double seconds) {
  return Tone(
      rate, seconds, Wave::Sine, [=](double t) { return hz * (1 + 2.5 * t / seconds); },
      [=](double t) {
        return std::sin(kPi * std::min(t / 0.002, 0.5)) * std::exp(-t / (seconds / 3));
      });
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

struct Output {
  fs::path folder;
  bool ok = true;
  void Effect(const std::string& name, Signal s, int rate, double peakDb, bool chip = false) {
    Fades(s, rate, 3, 12);
    // Silence at each end keeps the encoder's first and last samples quiet.
    Signal padded = Silence(rate, 0.003);
    MixInto(padded, s, padded.size());
    padded.resize(padded.size() + std::size_t(rate * 0.003), 0.0f);
    Normalize(padded, peakDb);
    if (chip) {
      EightBit(padded);
      padded = FromChip(padded, false);
      Fades(padded, kRich, 1, 1);
    }
    ok = WriteWav((folder / (name + ".wav")).string(), padded, chip ? kRich : rate) && ok;
  }
  // Loops are beds under the effects: all at one loudness, their peaks kept low.
  void Loop(const std::string& name, const Signal& s, int rate, double seconds, double rmsDb,
            bool chip = false) {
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

// ---- the 2004 set --------------------------------------------------------------------------

void Rich(Output& out) {
  const int r = kRich;
  // Bomb picked up: a metallic clunk and a rising two-note chime.
  {
    Signal s = NoiseBand(r, 0.05, 11, 1500, 6000, Decay(0.01));
    MixInto(s, Bell(r, 880, 0.35), 0, 0.7);
    MixInto(s, Bell(r, 1318.5, 0.3), std::size_t(0.07 * r), 0.7);
    Room(s, r, 0.5, 0.25);
    out.Effect("bom", s, r, -4);
  }
  // Won: a plucked and chimed arpeggio C E G C with a ringing chord.
  {
    Signal s;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
      MixInto(s, Pluck(r, notes[i], 1.1 - 0.12 * i, 20 + i), std::size_t(i * 0.11 * r), 0.6);
      MixInto(s, Bell(r, notes[i] * 2, 0.8 - 0.1 * i, 0.5), std::size_t(i * 0.11 * r), 0.25);
    }
    Room(s, r, 0.8, 0.35);
    out.Effect("gewonnen", s, r, -3);
  }
  // Explosion: a sharp crack, a roar that darkens as it dies, a thump and flying debris.
  {
    Signal s = NoiseBand(r, 0.04, 31, 1000, 8000, Decay(0.012));
    for (float& v : s) v *= 0.3f;
    Noise n(32);
    Signal roar(std::size_t(0.9 * r));
    Biquad sweep;
    for (std::size_t i = 0; i < roar.size(); ++i) {
      const double t = double(i) / r;
      if (i % 64 == 0) sweep = Biquad::LowPass(r, 300 + 3500 * std::exp(-t / 0.12), 0.9);
      roar[i] = float(sweep.Step(n.Next()) * std::exp(-t / 0.28));
    }
    Biquad::HighPass(r, 150).Apply(roar);
    MixInto(s, roar, 0, 2.5);
    MixInto(s, Tone(r, 0.35, Wave::Sine, Glide(110, 45, 0.3), Decay(0.09)), 0, 0.45);
    for (int k = 0; k < 14; ++k) {
      const double at = n.Uniform(0.08, 0.7);
      MixInto(s, NoiseBand(r, 0.012, 40 + k, 1500, 5000, Decay(0.003)), std::size_t(at * r),
              n.Uniform(0.1, 0.35));
    }
    Drive(s, 4);
    Room(s, r, 0.7, 0.3);
    out.Effect("ontplof", s, r, -3);
  }
  // Lost: a sad brass slide down three steps and a long wobbling last note.
  {
    Signal s;
    const double steps[] = {392.0, 370.0, 349.2};
    for (int i = 0; i < 3; ++i)
      MixInto(s, Tone(r, 0.26, Wave::Saw, Fixed(steps[i]), Decay(0.5)), std::size_t(i * 0.25 * r));
    MixInto(s,
            Tone(
                r, 0.8, Wave::Saw,
                [](double t) {
                  return 329.6 * (1 + 0.012 * std::sin(2 * kPi * 6 * t)) * (1 - 0.04 * t);
                },
                Decay(0.45)),
            std::size_t(0.75 * r));
    Biquad::LowPass(r, 1800, 1.2).Apply(s);
    Room(s, r, 0.6, 0.3);
    out.Effect("verloren", s, r, -4);
  }
  // Flag taken: a bright glassy chime, two notes a fifth apart, with a sparkle.
  {
    Signal s = Bell(r, 1318.5, 0.45, 0.7);
    MixInto(s, Bell(r, 1975.5, 0.4, 0.7), std::size_t(0.06 * r), 0.8);
    MixInto(s, NoiseBand(r, 0.08, 51, 5000, 12000, Decay(0.025)), 0, 0.15);
    Room(s, r, 0.5, 0.2);
    out.Effect("vlag", s, r, -5);
  }
  // Bounce: a rubber thock: a quick falling knock with a click on top.
  {
    Signal s = Tone(r, 0.1, Wave::Triangle, Glide(420, 160, 0.05), Decay(0.025));
    MixInto(s, NoiseBand(r, 0.015, 61, 1200, 4000, Decay(0.003)), 0, 0.6);
    out.Effect("bots", s, r, -7);
  }
  // Drowned: a splash and a gurgle of rising bubbles.
  {
    Signal s = NoiseBand(r, 0.5, 71, 400, 4000,
                         [](double t) { return std::min(t / 0.01, 1.0) * std::exp(-t / 0.12); });
    Noise n(72);
    for (int k = 0; k < 24; ++k) {
      MixInto(s, Bubble(r, n.Uniform(350, 1100), n.Uniform(0.02, 0.06)),
              std::size_t(n.Uniform(0.05, 0.85) * r), n.Uniform(0.3, 0.7));
    }
    Room(s, r, 0.5, 0.25);
    out.Effect("waterdood", s, r, -4);
  }
  // Electrocuted: a crackling buzz that dies in sparks.
  {
    Signal s = Tone(
        r, 0.8, Wave::Saw, [](double t) { return 120 * (1 - 0.3 * t); },
        [](double t) { return (0.6 + 0.4 * std::sin(2 * kPi * 23 * t)) * std::exp(-t / 0.35); });
    Biquad::HighPass(r, 200).Apply(s);
    Biquad::LowPass(r, 3000).Apply(s);
    Drive(s, 3);
    Noise n(82);
    for (int k = 0; k < 30; ++k) {
      MixInto(s, NoiseBand(r, 0.008, 83 + k, 2000, 9000, Decay(0.002)),
              std::size_t(n.Uniform(0, 0.75) * r), n.Uniform(0.05, 0.15));
    }
    out.Effect("elektriciteitdood", s, r, -4);
  }
  // Hit by the laser: a falling zap with a sizzle.
  {
    Signal s = Tone(r, 0.7, Wave::Saw, Glide(2400, 180, 0.6), Decay(0.25));
    MixInto(s, Tone(r, 0.7, Wave::Sine, Glide(3600, 270, 0.6), Decay(0.2)), 0, 0.5);
    Biquad::LowPass(r, 6000).Apply(s);
    MixInto(s, NoiseBand(r, 0.3, 91, 3000, 9000, Decay(0.08)), 0, 0.2);
    Room(s, r, 0.4, 0.2);
    out.Effect("laserdood", s, r, -4);
  }

  // Environment loops: quiet beds under the effects. Each is made longer than its loop and
  // blended into its start.
  // Water: a murmuring stream with bubbles and drips.
  {
    const double seconds = 4.0, made = 4.3;
    Signal s = NoiseBand(r, made, 101, 250, 1400,
                         [](double t) { return 0.5 + 0.15 * std::sin(2 * kPi * 0.5 * t); });
    Noise n(102);
    for (int k = 0; k < 34; ++k) {
      MixInto(s, Bubble(r, n.Uniform(500, 1400), n.Uniform(0.015, 0.05)),
              std::size_t(n.Uniform(0, made - 0.06) * r), n.Uniform(0.5, 1.1));
    }
    for (int k = 0; k < 5; ++k) {
      const double hz = n.Uniform(1600, 2800);
      MixInto(s,
              Tone(
                  r, 0.08, Wave::Sine, [hz](double t) { return hz * (1 + 4 * t); }, Decay(0.02)),
              std::size_t(n.Uniform(0, made - 0.1) * r), 0.9);
    }
    Room(s, r, 0.6, 0.3);
    out.Loop("water", s, r, seconds, -27);
  }
  // Fire: a low roar that flickers, a hiss, and crackles and pops.
  {
    const double seconds = 3.0, made = 3.3;
    Noise n(111);
    Signal s = NoiseBand(r, made, 112, 120, 600, [](double t) {
      return 0.6 + 0.25 * std::sin(2 * kPi * 1.7 * t) * std::sin(2 * kPi * 0.7 * t);
    });
    MixInto(s, NoiseBand(r, made, 113, 2500, 7000, Fixed(0.08)));
    for (int k = 0; k < 60; ++k) {
      const double low = n.Uniform(900, 2200);
      MixInto(s, NoiseBand(r, 0.01, 120 + k, low, low * 2.2, Decay(n.Uniform(0.001, 0.004))),
              std::size_t(n.Uniform(0, made - 0.02) * r), n.Uniform(0.8, 3.0));
    }
    out.Loop("vuur", s, r, seconds, -27);
  }
  // Electricity: a mains hum with its harmonics and a crackle now and then.
  {
    const double seconds = 2.0, made = 2.3;
    Signal s = Tone(r, made, Wave::Saw, Fixed(100), Fixed(0.4));
    MixInto(s, Tone(r, made, Wave::Square, Fixed(50), Fixed(0.25)));
    Biquad::BandPass(r, 600, 0.8).Apply(s);
    Noise n(131);
    for (int k = 0; k < 18; ++k) {
      MixInto(s, NoiseBand(r, 0.006, 140 + k, 2000, 8000, Decay(0.0015)),
              std::size_t(n.Uniform(0, made - 0.01) * r), n.Uniform(0.2, 0.6));
    }
    out.Loop("elektriciteit", s, r, seconds, -28);
  }
  // Laser: a steady hum (a low chord of saws through a resonance, breathing slowly), no beeps.
  {
    const double seconds = 2.0, made = 2.3;
    Signal s = Tone(r, made, Wave::Saw, Fixed(110),
                    [](double t) { return 0.5 * (1 + 0.15 * std::sin(2 * kPi * 0.5 * t)); });
    MixInto(s, Tone(r, made, Wave::Saw, Fixed(165), Fixed(0.3)));
    MixInto(s, Tone(r, made, Wave::Sine, Fixed(880),
                    [](double t) { return 0.12 * (1 + 0.3 * std::sin(2 * kPi * 1.5 * t)); }));
    Biquad::LowPass(r, 1400, 2.0).Apply(s);
    out.Loop("laser", s, r, seconds, -28);
  }
}

// ---- the 1994 set --------------------------------------------------------------------------

void Chip(Output& out) {
  const int r = kChip;
  auto notes = [&](std::initializer_list<double> hz, double each, Wave wave, double tail) {
    Signal s;
    std::size_t at = 0;
    for (double f : hz) {
      MixInto(s,
              Tone(r, each + tail, wave, Fixed(f),
                   [=](double t) { return t < each ? 1.0 : std::exp(-(t - each) / (tail / 3)); }),
              at);
      at += std::size_t(each * r);
    }
    return s;
  };
  out.Effect("bom", notes({1046.5, 1318.5, 1568.0}, 0.04, Wave::Pulse25, 0.04), r, -5, true);
  {
    Signal s = notes({523.25, 659.25, 783.99}, 0.09, Wave::Square, 0.02);
    MixInto(
        s,
        Tone(
            r, 0.5, Wave::Square,
            [](double t) { return 1046.5 * (1 + 0.01 * std::sin(2 * kPi * 7 * t)); }, Decay(0.25)),
        std::size_t(0.27 * r));
    out.Effect("gewonnen", s, r, -5, true);
  }
  out.Effect("ontplof", ChipNoise(0.6, 201, Glide(6000, 300, 0.5), Decay(0.2)), r, -4, true);
  {
    Signal s = notes({587.3, 523.25, 466.2}, 0.15, Wave::Square, 0.0);
    MixInto(s, Tone(r, 0.4, Wave::Square, Glide(440, 110, 0.4), Decay(0.2)), std::size_t(0.45 * r));
    out.Effect("verloren", s, r, -6, true);
  }
  out.Effect("vlag", notes({1318.5, 1975.5}, 0.06, Wave::Pulse25, 0.08), r, -6, true);
  out.Effect("bots", Tone(r, 0.06, Wave::Square, Glide(220, 90, 0.05), Decay(0.02)), r, -8, true);
  {
    Signal s = ChipNoise(0.7, 211, Fixed(1800), Decay(0.2));
    MixInto(s, Tone(r, 0.7, Wave::Square, Glide(700, 150, 0.6), Decay(0.25)), 0, 0.6);
    out.Effect("waterdood", s, r, -5, true);
  }
  {
    Signal s = Tone(r, 0.6, Wave::Square, Fixed(110), [](double t) {
      return (std::sin(2 * kPi * 25 * t) > 0 ? 1.0 : 0.3) * std::exp(-t / 0.3);
    });
    MixInto(s, ChipNoise(0.6, 221, Fixed(4000), Decay(0.15)), 0, 0.5);
    out.Effect("elektriciteitdood", s, r, -5, true);
  }
  out.Effect("laserdood", Tone(r, 0.5, Wave::Square, Glide(2000, 200, 0.45), Decay(0.2)), r, -5,
             true);

  {  // water: stepped noise murmur and chip bubbles
    const double seconds = 4.0, made = 4.3;
    Signal s = ChipNoise(made, 231, Fixed(900), Fixed(0.25));
    Noise n(232);
    for (int k = 0; k < 16; ++k) {
      const double hz = n.Uniform(400, 900);
      MixInto(s,
              Tone(
                  r, 0.05, Wave::Square, [hz](double t) { return hz * (1 + 20 * t); }, Decay(0.02)),
              std::size_t(n.Uniform(0, made - 0.06) * r), 0.6);
    }
    out.Loop("water", s, r, seconds, -27, true);
  }
  {  // fire: a low stepped-noise rumble with bright noise crackles
    const double seconds = 3.0, made = 3.3;
    Signal s = ChipNoise(made, 241, Fixed(400), Fixed(0.3));
    Noise n(242);
    for (int k = 0; k < 40; ++k) {
      MixInto(s, ChipNoise(0.01, 250 + k, Fixed(5000), Decay(0.003)),
              std::size_t(n.Uniform(0, made - 0.02) * r), n.Uniform(0.5, 1.0));
    }
    out.Loop("vuur", s, r, seconds, -27, true);
  }
  {  // electricity: a buzzing pulse hum
    const double seconds = 2.0, made = 2.3;
    Signal s = Tone(r, made, Wave::Pulse25, Fixed(50), Fixed(0.5));
    MixInto(s, ChipNoise(made, 261, Fixed(3000),
                         [](double t) { return std::sin(2 * kPi * 5 * t) > 0.8 ? 0.4 : 0.0; }));
    out.Loop("elektriciteit", s, r, seconds, -28, true);
  }
  {  // laser: a pulse-width hum
    const double seconds = 2.0, made = 2.3;
    Signal s(std::size_t(made * r));
    double phase = 0.37;  // no edge of the wave right at the loop's seam
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = double(i) / r, duty = 0.3 + 0.15 * std::sin(2 * kPi * 0.5 * t);
      s[i] = float((phase - std::floor(phase)) < duty ? 0.5 : -0.5);
      phase += 110.0 / r;
    }
    out.Loop("laser", s, r, seconds, -28, true);
  }
}

// The start-up jingle: chimes unfolding over a low fifth, in stereo.
Signal Jingle() {
  const int r = kRich;
  const double seconds = 2.4;
  Signal left(std::size_t(seconds * r), 0.0f), right = left;
  const double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
  for (int i = 0; i < 5; ++i) {
    const Signal bell = Bell(r, notes[i], 1.6 - 0.15 * i, 0.6);
    const double pan = 0.2 + 0.15 * i;
    MixInto(left, bell, std::size_t(i * 0.12 * r), 1 - pan);
    MixInto(right, bell, std::size_t(i * 0.12 * r), pan);
  }
  const Signal low = Tone(r, seconds, Wave::Triangle, Fixed(130.8), Decay(0.9));
  const Signal fifth = Tone(r, seconds, Wave::Triangle, Fixed(196.0), Decay(0.9));
  MixInto(left, low, 0, 0.5);
  MixInto(right, fifth, 0, 0.5);
  Room(left, r, 1.0, 0.35);
  Room(right, r, 1.1, 0.35);
  Fades(left, r, 5, 300);
  Fades(right, r, 5, 300);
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
