// The audio of a level as the program wires it: the jingle at start-up, the title tune, then a
// level with its music, its environment loop and its effects, all heard together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "disk_audio.h"
#include "midi_writer.h"

namespace tumbrix {
namespace {

using namespace test;

constexpr double kEffectHz = 440, kLoopHz = 220, kJingleHz = 1760;
constexpr double kTitleHz = 261.63, kLevelHz = 659.26;  // the tunes' notes: keys 60 and 76

// The loudest the tone gets in any 100 ms window of [from, to).
double Loudest(const std::vector<float>& played, std::size_t from, std::size_t to, double hz) {
  double loudest = 0;
  for (std::size_t at = from; at + Frames(100) <= std::min(to, played.size()); at += Frames(50)) {
    loudest = std::max(loudest, ToneAmplitude(played, at, at + Frames(100), hz));
  }
  return loudest;
}

// The start of the first 100 ms window from `from` on where the tone is louder than `level`; the
// end of the recording when there is none. The test finds each phase in the recording rather
// than trusting its sleeps, which stretch on a busy machine.
std::size_t FirstLoud(const std::vector<float>& played, std::size_t from, double hz, double level) {
  for (std::size_t at = from; at + Frames(100) <= played.size(); at += Frames(25)) {
    if (ToneAmplitude(played, at, at + Frames(100), hz) > level) return at;
  }
  return played.size();
}

TEST(LevelSoundscape, ALevelHoldsItsEffectsItsLoopAndItsMusic) {
  DiskAudio disk;
  Settings settings;
  GameState state;
  state.AppPath = disk.Dir();
  MakeProgramFolder(disk.Dir());
  CopyFixture("tone_high.ogg", disk.Dir() + "Brixel.ogg");
  std::filesystem::create_directories(disk.Dir() + "muziek");
  const std::string title = disk.Dir() + "muziek/003 Drowsy Maggie.mid";
  const std::string level = disk.Dir() + "muziek/001 Sparks.mid";
  WriteFile(title, MidiFile(0, 480, {MidiTrack().Program(0, 73).Note(0, 60, 960).End()}));
  WriteFile(level, MidiFile(0, 480, {MidiTrack().Program(0, 73).Note(0, 76, 1440).End()}));

  SoundEffects sounds(settings, state);
  MusicPlayer music(settings, kSmallSoundFont);  // loaded at once, like the game's own
  sounds.InitSound();
  music.InitMusic();
  ASSERT_TRUE(sounds.SoundAvailable());
  ASSERT_TRUE(music.MusicAvailable());

  // Start-up: the jingle, the samples, the title tune.
  sounds.PlayLoop(state.AppPath + "Brixel.ogg", false);
  sounds.LoadSamples();
  SleepMs(350);
  music.PlayMusic(title);
  SleepMs(400);

  // A level of electricity: its tune, its loop, a flag taken and a bounce.
  state.play.LevelHasV = true;
  state.play.DeathSound = 29;
  music.PlayMusic(level);
  sounds.UpdateEnvironmentLoop(true);
  SleepMs(250);
  sounds.PlaySound(5);
  SleepMs(400);
  sounds.PlaySound(6);
  SleepMs(400);
  music.CheckMusicLoop();
  sounds.UpdateEnvironmentLoop(false);
  SleepMs(250);
  music.CloseMusic();
  sounds.CloseSound();
  const auto played = disk.Played();

  const std::size_t start = SoundStart(played, 0.05);
  ASSERT_LT(start, played.size());
  const std::size_t levelStart = FirstLoud(played, start, kLevelHz, 0.01);
  ASSERT_LT(levelStart, played.size()) << "the level's tune was never heard";
  ASSERT_GT(levelStart, start + Frames(600)) << "the level began after the jingle and the title";
  const std::size_t end = played.size();
  RecordProperty("jingle", std::to_string(Loudest(played, start, start + Frames(300), kJingleHz)));
  RecordProperty("title",
                 std::to_string(Loudest(played, start + Frames(400), levelStart, kTitleHz)));
  RecordProperty("level", std::to_string(Loudest(played, levelStart, end, kLevelHz)));
  RecordProperty("loop", std::to_string(Loudest(played, levelStart, end, kLoopHz)));
  RecordProperty("effect", std::to_string(Loudest(played, levelStart, end, kEffectHz)));
  EXPECT_GT(Loudest(played, start, start + Frames(300), kJingleHz), 0.2);
  EXPECT_GT(Loudest(played, start + Frames(400), levelStart, kTitleHz), 0.01);
  EXPECT_GT(Loudest(played, levelStart, end, kLevelHz), 0.01);
  EXPECT_GT(Loudest(played, levelStart, end, kLoopHz), 0.2);
  EXPECT_GT(Loudest(played, levelStart, end, kEffectHz), 0.2);
  // The loop stopped with the end of play, and the jingle played only once.
  EXPECT_LT(Loudest(played, end - Frames(150), end, kLoopHz), 0.01);
  EXPECT_LT(Loudest(played, start + Frames(400), end, kJingleHz), 0.01);
}

}  // namespace
}  // namespace tumbrix
