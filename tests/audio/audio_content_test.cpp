// The sounds and music that the build makes into the program folder: every file the game asks
// for exists, loads and sounds; the tunes are standard MIDI files of a sensible length.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "audio/midi_length.h"
#include "audio/sound_effects.h"
#include "disk_audio.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;
const std::string kGame = std::string(TUMBRIX_GAME_DIR) + "/";

struct Measured {
  double seconds = 0;
  double peak = 0;
};

class ContentOnDummyDevice : public testing::Test {
 protected:
  void SetUp() override {
    test::UseDummyDriver();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Decoded at the device format: 44100 Hz, 16-bit stereo.
  static std::optional<Measured> Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return std::nullopt;
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    Measured m{double(count) / 2 / 44100, 0};
    for (std::size_t i = 0; i < count; ++i) m.peak = std::max(m.peak, std::abs(samples[i]) / 32768.0);
    Mix_FreeChunk(chunk);
    return m;
  }
};

TEST_F(ContentOnDummyDevice, EveryEffectLoopAndVoiceOfBothSetsLoadsAndSounds) {
  for (const char* set : {"1994/", "2004/"}) {
    for (int id = 1; id <= SoundEffects::kLastId; ++id) {
      const std::string name = SoundEffects::SampleFile(id);
      if (name.empty()) continue;
      const auto m = Load(kGame + set + name);
      ASSERT_TRUE(m) << set << name;
      EXPECT_GT(m->peak, 0.2) << set << name;
      EXPECT_LT(m->peak, 0.99) << set << name << " leaves no headroom";
      EXPECT_GT(m->seconds, 0.04) << set << name;
      EXPECT_LT(m->seconds, 2.0) << set << name;
    }
    for (int death = 27; death <= 30; ++death) {
      const std::string name = SoundEffects::EnvironmentFile(death);
      const auto m = Load(kGame + set + name);
      ASSERT_TRUE(m) << set << name;
      EXPECT_GT(m->peak, 0.05) << set << name;
      EXPECT_GE(m->seconds, 1.0) << set << name;
    }
  }
  const auto jingle = Load(kGame + "Brixel.ogg");
  ASSERT_TRUE(jingle);
  EXPECT_GT(jingle->peak, 0.2);
  EXPECT_LT(jingle->seconds, 4.0);
}

// The title tune by its exact name; level tunes named by three digits and a title; all of
// them readable to their end.
TEST(MusicContent, TunesAreNamedAsTheGameLooksThemUpAndLastLongEnough) {
  const fs::path folder = kGame + "muziek";
  ASSERT_TRUE(fs::exists(folder / "003 Drowsy Maggie.mid"));
  const std::regex named(R"(\d{3} [A-Za-z][A-Za-z ]*\.mid)");
  std::set<std::string> levels;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::regex_match(name, named)) << name;
    EXPECT_TRUE(levels.insert(name.substr(0, 3)).second) << "two tunes for level " << name.substr(0, 3);
    const auto seconds = MidiFileLengthSeconds(entry.path().string());
    ASSERT_TRUE(seconds) << name;
    EXPECT_GT(*seconds, 30) << name;
    EXPECT_LT(*seconds, 240) << name;
  }
  EXPECT_GE(levels.size(), 6u);
}

}  // namespace
}  // namespace tumbrix
