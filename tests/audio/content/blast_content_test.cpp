// The loudest moments of play through the real mixer with the real sounds at full volume: a bomb
// blast (one explosion request for each of the four cells, in one tick) and a death by each
// hazard (explosion, loss and the hazard's own sound together), over the level's loop and tune.
// Nothing may clip: the mix stays at or below -1 dBFS and no run of samples is flattened.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "disk_audio.h"
#include "sound_measures.h"

namespace tumbrix {
namespace {

using namespace test;
const std::string kGame = std::string(TUMBRIX_GAME_DIR) + "/";
const double kMinusOneDb = std::pow(10.0, -1.0 / 20.0);

struct Moment {
  const char* name;
  bool nostalgia;
  int deathSound;           // the level's hazard
  std::vector<int> sounds;  // requested in one tick
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class LoudestMoments : public testing::TestWithParam<Moment> {};

TEST_P(LoudestMoments, NeverClip) {
  const Moment& m = GetParam();
  DiskAudio disk;
  Settings settings;
  settings.Volume = {100, 100, 100};
  settings.Nostalgia = m.nostalgia;
  GameState state;
  state.AppPath = kGame;
  state.ArtFolder = m.nostalgia ? "1994/" : "2004/";
  state.play.LevelHasV = true;
  state.play.DeathSound = m.deathSound;
  SoundEffects sounds(settings, state);
  // The small soundfont, which loads at once: the larger one takes seconds for each moment, and
  // its tunes' own peaks are held by the music test and the player's soft ceiling.
  MusicPlayer music(settings, kSmallSoundFont);
  sounds.InitSound();
  ASSERT_TRUE(sounds.SoundAvailable());
  sounds.LoadSamples();
  music.InitMusic();
  music.PlayMusic(kGame + "muziek/040 Runaway.mid");
  sounds.UpdateEnvironmentLoop(true);
  SleepMs(1500);
  for (int id : m.sounds) sounds.PlaySound(id);
  SleepMs(1500);
  music.CloseMusic();
  sounds.CloseSound();
  const std::vector<float> played = disk.Played();

  ASSERT_GT(played.size(), Frames(2500));
  const std::vector<float> moment(played.begin() + std::ptrdiff_t(Frames(1400)), played.end());
  RecordProperty("peak_db", std::to_string(Db(Peak(moment))));
  EXPECT_GT(Peak(moment), 0.3) << "the moment was not heard";
  EXPECT_LE(Peak(moment), kMinusOneDb);
  EXPECT_LE(LongestFlatTop(moment), 1u);
}

INSTANTIATE_TEST_SUITE_P(Play, LoudestMoments,
                         testing::Values(Moment{"Blast2004", false, 27, {3, 3, 3, 3}},
                                         Moment{"Blast1994", true, 28, {3, 3, 3, 3}},
                                         Moment{"DrownedIn2004", false, 27, {3, 4, 27}},
                                         Moment{"ElectrocutedIn2004", false, 29, {3, 4, 29}},
                                         Moment{"LasedIn2004", false, 30, {3, 4, 30}},
                                         Moment{"DrownedIn1994", true, 27, {3, 4, 27}},
                                         Moment{"ElectrocutedIn1994", true, 29, {3, 4, 29}},
                                         Moment{"LasedIn1994", true, 30, {3, 4, 30}}),
                         [](const testing::TestParamInfo<Moment>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tumbrix
