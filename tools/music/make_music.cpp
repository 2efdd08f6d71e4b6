// Writes the game's music as standard MIDI files into a folder: for every level of the level
// table a tune "NNN <title>.mid", arranged from the melodies. Level 3's tune is the title tune
// "003 Drowsy Maggie.mid". Each tune is heard once through the game's synthesizer, with the
// soundfont the game will pick, and its expression set so that every tune plays equally loud. The
// same sources always give the same files. Usage: make_music MELODIES LEVELS FOLDER [SOUNDFONT]
//   --table as a fifth argument lists every tune (for the README and reviews).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "arranger.h"
#include "audio/midi_synth.h"
#include "audio/sound_font.h"
#include "melody.h"

namespace fs = std::filesystem;
using namespace tumbrix;
using namespace tumbrix::music;

namespace {

// Loudness of every tune, in dB of full scale through the synthesizer at full music volume.
constexpr double kTargetDb = -20.0;
// No moment of a tune above this (dB of full scale). The music player rounds off what comes
// above 0.7 of full scale before it turns it into 16-bit samples; a peak up to here comes out
// bent, never clipped. Only a tune whose peaks stand out more than that plays below the target.
constexpr double kPeakDb = 2.0;
constexpr int kMeasureRate = 11025;  // fast, and the loudness is within 0.1 dB of 44100

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int PitchClass(const std::string& key) {
  static const std::map<std::string, int> kKeys{
      {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
      {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
      {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
  const auto it = kKeys.find(key);
  return it == kKeys.end() ? -1 : it->second;
}

// level melody style form bpm key mode title...
std::vector<TunePlan> ReadLevels(const std::string& text, std::string& error) {
  std::vector<TunePlan> plans;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (const auto first = line.find_first_not_of(" \t");
        first != std::string::npos && line[first] == '#')
      continue;  // a comment
    std::istringstream words(line);
    TunePlan plan;
    std::string key;
    if (!(words >> plan.level)) continue;
    words >> plan.melody >> plan.style >> plan.form >> plan.bpm >> key >> plan.mode;
    std::getline(words >> std::ws, plan.title);
    plan.tonic = PitchClass(key);
    if (!words.eof() && words.fail()) error = "level line not understood: " + line;
    if (plan.title.empty() || plan.tonic < 0 || !KnownStyle(plan.style) || !KnownForm(plan.form)) {
      error = "level line not understood: " + line;
    }
    if (!error.empty()) return {};
    plans.push_back(plan);
  }
  return plans;
}

double PeakDb(const std::vector<float>& stereo) {
  float peak = 0;
  for (float v : stereo) peak = std::max(peak, std::fabs(v));
  return 20 * std::log10(std::max(double(peak), 1e-6));
}

double LoudnessDb(const std::vector<float>& stereo) {
  double sum = 0;
  for (float v : stereo) sum += double(v) * v;
  return 10 * std::log10(std::max(sum / double(std::max<std::size_t>(stereo.size(), 1)), 1e-12));
}

struct Balanced {
  Arrangement arrangement;
  double expression = 0;  // dB
  double loudness = 0;    // dB as heard before the correction
  double peak = 0;        // dB, before the correction
  std::string error;
};

// Arranges the tune, hears it, and arranges it again with the expression that brings it to the
// target, or as near as its loudest moment allows. How many decibels of loudness a decibel of
// expression gives depends on the soundfont's instruments (about one in TimGM6mb, more in
// MuseScore General), so the tune is heard again and the step corrected by the slope measured,
// until it lands within a quarter of a decibel.
Balanced Balance(MidiSynth& synth, const std::vector<Melody>& melodies, const TunePlan& plan) {
  Balanced out;
  const Melody* melody = nullptr;
  for (const Melody& m : melodies) {
    if (m.name == plan.melody) melody = &m;
  }
  out.arrangement = Arrange(*melody, plan, 0, out.error);
  if (!out.error.empty() || !synth.Ready()) return out;
  std::vector<float> heard = synth.RenderWhole(out.arrangement.file);
  out.loudness = LoudnessDb(heard);
  out.peak = PeakDb(heard);
  double expression = 0, loudness = out.loudness, peak = out.peak, slope = 1.0;
  for (int pass = 0; pass < 3; ++pass) {
    const double step = std::min(kTargetDb - loudness, kPeakDb - peak) / slope;
    if (std::abs(step * slope) < 0.25) break;
    out.arrangement = Arrange(*melody, plan, expression + step, out.error);
    if (!out.error.empty()) return out;
    heard = synth.RenderWhole(out.arrangement.file);
    const double heardLoudness = LoudnessDb(heard);
    slope = std::clamp((heardLoudness - loudness) / step, 0.5, 3.0);
    expression += step;
    loudness = heardLoudness;
    peak = PeakDb(heard);
  }
  out.expression = expression;
  return out;
}

std::string FileName(const TunePlan& plan) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", plan.level);
  return std::string(number) + " " + plan.title + ".mid";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: make_music MELODIES LEVELS FOLDER [SOUNDFONT [--table]]\n";
    return 2;
  }
  std::string error;
  const std::vector<Melody> melodies = ReadMelodies(ReadText(argv[1]), error);
  if (!error.empty() || melodies.empty()) {
    std::cerr << "make_music: " << argv[1] << ": " << (error.empty() ? "no melodies" : error)
              << "\n";
    return 1;
  }
  const std::vector<TunePlan> plans = ReadLevels(ReadText(argv[2]), error);
  if (!error.empty() || plans.empty()) {
    std::cerr << "make_music: " << argv[2] << ": " << (error.empty() ? "no levels" : error) << "\n";
    return 1;
  }
  const fs::path folder = argv[3];
  // The font the game will play them with: the best one installed.
  const std::string soundFont = argc > 4 ? argv[4] : PreferredSoundFont();
  const bool table = argc > 5 && std::string(argv[5]) == "--table";
  // Without the soundfont the tunes are written as composed, unbalanced.
  if (!MidiSynth(soundFont, kMeasureRate).Ready()) {
    std::cerr << "make_music: no soundfont at " << soundFont << ": loudness not balanced\n";
  }

  fs::create_directories(folder);
  for (const TunePlan& plan : plans) {
    bool found = false;
    for (const Melody& m : melodies) found = found || m.name == plan.melody;
    if (!found) {
      std::cerr << "make_music: level " << plan.level << ": no melody " << plan.melody << "\n";
      return 1;
    }
  }
  // Two workers, each with a synthesizer of its own: hearing the tunes is the slow part.
  std::vector<Balanced> tunes(plans.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    MidiSynth synth(soundFont, kMeasureRate);
    for (std::size_t i; (i = next++) < plans.size();) tunes[i] = Balance(synth, melodies, plans[i]);
  };
  std::thread helper(work);
  work();
  helper.join();

  for (std::size_t i = 0; i < plans.size(); ++i) {
    const TunePlan& plan = plans[i];
    const Balanced& tune = tunes[i];
    if (!tune.error.empty()) {
      std::cerr << "make_music: level " << plan.level << ": " << tune.error << "\n";
      return 1;
    }
    const fs::path path = folder / FileName(plan);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(tune.arrangement.file.data()),
              std::streamsize(tune.arrangement.file.size()));
    if (!out) {
      std::cerr << "make_music: cannot write " << path << "\n";
      return 1;
    }
    if (table) {
      std::printf("%3d %-24s %-18s %-8s %-10s %4.0f %6.1f s  %-22s %6.1f dB peak %5.1f (%+.1f)\n",
                  plan.level, plan.title.c_str(), plan.melody.c_str(), plan.style.c_str(),
                  tune.arrangement.groove.c_str(), plan.bpm, tune.arrangement.seconds,
                  tune.arrangement.sections.c_str(), tune.loudness, tune.peak, tune.expression);
    }
  }
  return 0;
}
