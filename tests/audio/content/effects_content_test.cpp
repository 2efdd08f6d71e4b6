// The sounds the build makes into the program folder, decoded as the game plays them (44100 Hz,
// 16-bit stereo, mixed to mono here): every file the game asks for loads and sounds, starts and
// ends without a click and rings out inside itself, carries no offset, the bounces reach small
// speakers, both sets play each effect equally loud, the loops are long and repeat without a
// seam, and each effect sounds like what it names.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "audio/sound_effects.h"
#include "disk_audio.h"
#include "sound_measures.h"

namespace tumbrix {
namespace {

using namespace test;
const std::string kGame = std::string(TUMBRIX_GAME_DIR) + "/";

struct Decoded {
  std::vector<float> mono;
  double edge = 0;  // the larger of the first and last sample of either channel
};

class ContentOnDummyDevice : public testing::Test {
 protected:
  void SetUp() override {
    UseDummyDriver();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  static std::optional<Decoded> Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return std::nullopt;
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    Decoded d;
    for (std::size_t i = 0; i + 1 < count; i += 2)
      d.mono.push_back((samples[i] + samples[i + 1]) / 65536.0f);
    if (count >= 4) {
      for (std::size_t i : {std::size_t(0), std::size_t(1), count - 2, count - 1}) {
        d.edge = std::max(d.edge, std::abs(samples[i]) / 32768.0);
      }
    }
    Mix_FreeChunk(chunk);
    return d;
  }
  // One line of the table of effects: peak, RMS, the loudest 100 ms, RMS above 200 Hz, the
  // strongest frequency, and for loops the seam.
  static void Report(const std::string& name, const Decoded& d, bool loop) {
    const double rms = RmsOf(d.mono);
    std::printf(
        "%-28s %5.2f s  peak %6.1f dB  RMS %6.1f dB  loudest 100 ms %6.1f dB  above 200 Hz %6.1f "
        "dB  strongest %5.0f Hz",
        name.c_str(), double(d.mono.size()) / kRate, Db(Peak(d.mono)), Db(rms),
        Db(LoudestRms(d.mono, 100)), Db(RmsOf(HighPassed(d.mono, 200))), StrongestHz(d.mono));
    if (loop)
      std::printf("  seam %.4f (p99 step %.4f)", SeamStep(d.mono), StepPercentile99(d.mono));
    std::printf("\n");
  }
};

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (int id = 1; id <= SoundEffects::kLastId; ++id) {
    const std::string name = SoundEffects::SampleFile(id);
    if (!name.empty() && (id < 7 || id > 22)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> VoiceNames() {
  std::vector<std::string> names;
  for (int n = 0; n <= 15; ++n) {
    names.push_back(std::to_string(n) + ".ogg");
    names.push_back(std::string(SoundEffects::kEnglishVoices) + std::to_string(n) + ".ogg");
  }
  return names;
}

// Every effect and voice of both sets, and the jingle: a short fade at both ends (the first and
// last samples at most 1 % of the peak), heard, with headroom.
TEST_F(ContentOnDummyDevice, EveryEffectAndVoiceStartsAndEndsWithAFade) {
  std::vector<std::string> files = {"Brixel.ogg"};
  for (const char* set : {"1994/", "2004/"}) {
    for (const std::string& name : EffectNames()) files.push_back(set + name);
    for (const std::string& name : VoiceNames()) files.push_back(set + name);
  }
  for (const std::string& file : files) {
    const auto d = Load(kGame + file);
    ASSERT_TRUE(d) << file;
    Report(file, *d, false);
    const double peak = Peak(d->mono);
    EXPECT_GT(peak, 0.2) << file;
    EXPECT_LT(peak, 0.9) << file << " leaves no headroom";
    EXPECT_LE(d->edge, 0.01 * peak) << file << " starts or ends with a click";
    EXPECT_GT(d->mono.size(), Frames(40)) << file;
    // Effects ring out to silence (a bell or a last note for a second or two), yet stay short.
    EXPECT_LT(d->mono.size(), Frames(file == "Brixel.ogg" ? 4000 : 3000)) << file;
  }
}

// A tone cut while it still rings is heard as a click and an unfinished sound: every effect
// dies away inside itself, and only its last 25 ms (its final fade) may fall fast. Its last
// 30 ms are near silence.
TEST_F(ContentOnDummyDevice, EveryEffectRingsOutInsideItself) {
  std::vector<std::string> files = {"Brixel.ogg"};
  for (const char* set : {"1994/", "2004/"}) {
    for (const std::string& name : EffectNames()) files.push_back(set + name);
  }
  for (const std::string& file : files) {
    const auto d = Load(kGame + file);
    ASSERT_TRUE(d) << file;
    const Cut cut = WorstCut(d->mono, 25);
    EXPECT_LE(cut.dropDb, 12.0) << file << " is cut at " << cut.atSeconds << " s: " << cut.fromDb
                                << " to " << cut.toDb << " dBFS within 10 ms";
    const std::vector<float> end(d->mono.end() - std::ptrdiff_t(Frames(30)), d->mono.end());
    EXPECT_LT(Db(RmsOf(end)), -40.0) << file << " still sounds at its end";
  }
}

// A constant offset thumps where the sound starts and stops (a pulse wave's, for example).
TEST_F(ContentOnDummyDevice, NoSoundCarriesAnOffset) {
  std::vector<std::string> files = {"Brixel.ogg"};
  for (const char* set : {"1994/", "2004/"}) {
    for (const std::string& name : EffectNames()) files.push_back(set + name);
    for (const std::string& name : VoiceNames()) files.push_back(set + name);
    for (int death = 27; death <= 30; ++death)
      files.push_back(std::string(set) + SoundEffects::EnvironmentFile(death));
  }
  for (const std::string& file : files) {
    const auto d = Load(kGame + file);
    ASSERT_TRUE(d) << file;
    EXPECT_LT(std::fabs(Mean(d->mono)), 0.005) << file;  // -46 dBFS; a thump was 0.1 and more
  }
}

// The bounce is the game's most frequent sound: a knock with its body above 300 Hz, where a
// small speaker still plays, that starts at once (a transient) and is over within a quarter of
// a second, so it stays pleasant at a hundred bounces a minute.
TEST_F(ContentOnDummyDevice, BouncesKnockAboveTheLowEndAndDieQuickly) {
  for (const char* set : {"1994/", "2004/"}) {
    const std::string file = std::string(set) + "bots.ogg";
    const auto d = Load(kGame + file);
    ASSERT_TRUE(d) << file;
    EXPECT_GT(EnergyShareAbove(d->mono, 300), 0.5) << file;
    EXPECT_GT(StrongestHz(d->mono), 300.0) << file;
    const double peak = Peak(d->mono);
    std::size_t onset = 0, loudest = 0;
    while (onset < d->mono.size() && std::fabs(d->mono[onset]) < 0.1 * peak) ++onset;
    for (std::size_t i = 0; i < d->mono.size(); ++i)
      if (std::fabs(d->mono[i]) == peak) loudest = i;
    EXPECT_LT(loudest - onset, Frames(8)) << file << " swells instead of striking";
    const std::size_t over = std::min(d->mono.size(), onset + Frames(250));
    const std::vector<float> tail(d->mono.begin() + std::ptrdiff_t(over), d->mono.end());
    EXPECT_LT(Db(Peak(tail) / peak), -40.0) << file << " rings on";
  }
}

// Switching the art set leaves the game as loud as it was: each effect of the 1994 set within
// 3 dB of its 2004 counterpart (the loudest 100 ms), each loop within 3 dB (its RMS).
TEST_F(ContentOnDummyDevice, BothSetsPlayEachSoundEquallyLoud) {
  std::vector<std::pair<std::string, bool>> names;
  for (const std::string& name : EffectNames()) names.push_back({name, false});
  for (int death = 27; death <= 30; ++death)
    names.push_back({SoundEffects::EnvironmentFile(death), true});
  for (const auto& [name, loop] : names) {
    const auto chip = Load(kGame + "1994/" + name), rich = Load(kGame + "2004/" + name);
    ASSERT_TRUE(chip && rich) << name;
    const double difference = loop ? Db(RmsOf(chip->mono) / RmsOf(rich->mono))
                                   : Db(LoudestRms(chip->mono, 100) / LoudestRms(rich->mono, 100));
    EXPECT_LE(std::fabs(difference), 3.0) << name << ": 1994 is " << difference << " dB off";
  }
}

// Small speakers play little under 200 Hz: the 2004 effects and loops keep their loudness
// there within 6 dB of their full loudness.
TEST_F(ContentOnDummyDevice, The2004SetKeepsItsLoudnessAbove200Hz) {
  std::vector<std::string> names = EffectNames();
  for (int death = 27; death <= 30; ++death) names.push_back(SoundEffects::EnvironmentFile(death));
  for (const std::string& name : names) {
    const auto d = Load(kGame + "2004/" + name);
    ASSERT_TRUE(d) << name;
    EXPECT_GT(Db(RmsOf(HighPassed(d->mono, 200)) / RmsOf(d->mono)), -6.0) << name;
  }
}

// The pick-ups and the win are more than plain sine tones: bells, plucks and chimes have many
// partials.
TEST_F(ContentOnDummyDevice, The2004FlagBombAndWinAreRicherThanSineTones) {
  for (const char* name : {"vlag.ogg", "bom.ogg", "gewonnen.ogg"}) {
    const auto d = Load(kGame + "2004/" + name);
    ASSERT_TRUE(d) << name;
    const int peaks = SpectralPeaks(d->mono);
    RecordProperty(name, peaks);
    EXPECT_GE(peaks, 6) << name;
  }
}

// The 1994 set stays chip sound: made at 11025 Hz, it has next to nothing above 6 kHz, where
// the 2004 set's effects have their sparkle.
TEST_F(ContentOnDummyDevice, The1994SetKeepsTheBandOfAChip) {
  for (const std::string& name : EffectNames()) {
    const auto d = Load(kGame + "1994/" + name);
    ASSERT_TRUE(d) << name;
    EXPECT_LT(Db(RmsOf(HighPassed(HighPassed(d->mono, 6000), 6000)) / RmsOf(d->mono)), -25.0)
        << name;
  }
}

// Loops: at least eight seconds, so that their bubbles and crackles do not come round audibly,
// with no pattern repeating inside them either; the step from the last sample back to the first
// is no larger than the loop's own 99th-percentile step, so the seam does not click. Nothing
// rests on a hum under 100 Hz that small speakers drop (at least 60 % of the energy above it).
// Water bubbles and drips and fire crackles (energy in 1..4 kHz); the laser hums steadily instead
// of beeping.
TEST_F(ContentOnDummyDevice, LoopsRepeatWithoutASeamAndSoundLikeTheirHazard) {
  for (const char* set : {"1994/", "2004/"}) {
    for (int death = 27; death <= 30; ++death) {
      const std::string file = std::string(set) + SoundEffects::EnvironmentFile(death);
      const auto d = Load(kGame + file);
      ASSERT_TRUE(d) << file;
      Report(file, *d, true);
      EXPECT_GT(Peak(d->mono), 0.05) << file;
      EXPECT_GE(d->mono.size(), Frames(8000)) << file;
      EXPECT_GE(EnergyShareAbove(d->mono, 100), 0.6) << file << " rests on a low hum";
      EXPECT_LE(SeamStep(d->mono), StepPercentile99(d->mono)) << file << " clicks at its seam";
      const double band = Db(RmsOf(LowPassed(HighPassed(d->mono, 1000), 4000)) / RmsOf(d->mono));
      RecordProperty(file + " 1-4 kHz dB", std::to_string(band));
      if (death == 27 || death == 28) {
        EXPECT_GT(band, -12.0) << file << " has no bubbles or crackle";
        const double repetition = EnvelopeRepetition(d->mono);
        std::printf("%-28s envelope repeats at %.2f\n", file.c_str(), repetition);
        EXPECT_LT(repetition, 0.5) << file << " repeats a pattern within itself";
      }
      if (death == 30) {
        EXPECT_GT(EnvelopeSteadiness(d->mono), 0.5) << file << " beeps";
      }
    }
  }
}

}  // namespace
}  // namespace tumbrix
