// The sounds the build makes into the program folder, decoded as the game plays them (44100 Hz,
// 16-bit stereo, mixed to mono here): every file the game asks for loads and sounds, starts and
// ends without a click, the 2004 set reaches small speakers, the loops repeat without a seam,
// and each effect sounds like what it names.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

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
  // One line of the table of effects: peak, RMS, RMS above 200 Hz, and for loops the seam.
  static void Report(const std::string& name, const Decoded& d, bool loop) {
    const double rms = RmsOf(d.mono);
    std::printf("%-28s %5.2f s  peak %6.1f dB  RMS %6.1f dB  above 200 Hz %6.1f dB", name.c_str(),
                double(d.mono.size()) / kRate, Db(Peak(d.mono)), Db(rms),
                Db(RmsOf(HighPassed(d.mono, 200))));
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
    EXPECT_LT(d->mono.size(), Frames(file == "Brixel.ogg" ? 4000 : 2000)) << file;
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

// Loops: the step from the last sample back to the first is no larger than the loop's own
// 99th-percentile step, so the seam does not click. Water bubbles and drips and fire crackles
// (energy in 1..4 kHz); the laser hums steadily instead of beeping.
TEST_F(ContentOnDummyDevice, LoopsRepeatWithoutASeamAndSoundLikeTheirHazard) {
  for (const char* set : {"1994/", "2004/"}) {
    for (int death = 27; death <= 30; ++death) {
      const std::string file = std::string(set) + SoundEffects::EnvironmentFile(death);
      const auto d = Load(kGame + file);
      ASSERT_TRUE(d) << file;
      Report(file, *d, true);
      EXPECT_GT(Peak(d->mono), 0.05) << file;
      EXPECT_GE(d->mono.size(), Frames(1000)) << file;
      EXPECT_LE(SeamStep(d->mono), StepPercentile99(d->mono)) << file << " clicks at its seam";
      const double band = Db(RmsOf(LowPassed(HighPassed(d->mono, 1000), 4000)) / RmsOf(d->mono));
      RecordProperty(file + " 1-4 kHz dB", std::to_string(band));
      if (death == 27 || death == 28) {
        EXPECT_GT(band, -12.0) << file << " has no bubbles or crackle";
      }
      if (death == 30) {
        EXPECT_GT(EnvelopeSteadiness(d->mono), 0.5) << file << " beeps";
      }
    }
  }
}

}  // namespace
}  // namespace tumbrix
