#include "audio/music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "audio/sound_effects.h"
#include "audio/volume_levels.h"
#include "disk_audio.h"
#include "midi_writer.h"

namespace tumbrix {
namespace {

using namespace test;

constexpr double kHeard = 0.01;          // one organ note at full music volume: RMS about 0.07
constexpr std::uint32_t kQuarter = 480;  // ticks; at the default tempo a quarter is 0.5 s

double Ms(std::size_t frames) { return double(frames) * 1000 / kRate; }

// The device on the disk driver, music on at full volume, and two tunes written by the test:
// "short.mid" one organ note of 0.3 s; "two_notes.mid" a low note then a high one, 0.4 s each.
class MusicOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    settings.Volume[2] = 100;
    sounds.InitSound();
    ASSERT_TRUE(sounds.SoundAvailable());
    music.InitMusic();
    ASSERT_TRUE(music.MusicAvailable()) << "needs " << kSmallSoundFont;
    WriteFile(shortTune,
              MidiFile(0, kQuarter, {MidiTrack().Program(0, 19).Note(0, 60, 288).End()}));
    WriteFile(twoNotes,
              MidiFile(1, kQuarter,
                       {MidiTrack().Tempo(0, 500000).End(),
                        MidiTrack().Program(0, 19).Note(0, 48, 384).Note(0, 72, 384).End()}));
  }
  std::vector<float> Finish() {
    music.CloseMusic();
    sounds.CloseSound();
    return disk.Played();
  }
  // Low note (130 Hz) or high note (523 Hz): the organ's sign changes differ about twofold.
  static bool LowNote(const std::vector<float>& played, std::size_t from, std::size_t to) {
    return CrossingsPerSecond(played, from, to) < 2600;
  }

  DiskAudio disk;
  Settings settings;
  GameState state;
  SoundEffects sounds{settings, state};
  // The small font loads at once; a large one's background load has a test of its own.
  MusicPlayer music{settings, kSmallSoundFont};
  std::string shortTune = disk.Dir() + "short.mid";
  std::string twoNotes = disk.Dir() + "two_notes.mid";
};

// The mixer neither repeats the tune nor reports its end in time: the check after its end
// (known from its tempo map) starts it again, and a check before its end does not.
TEST_F(MusicOnDisk, TuneThatHasEndedStartsAgainAtTheNextCheck) {
  music.PlayMusic(shortTune);
  SleepMs(150);
  music.CheckMusicLoop();
  SleepMs(1050);
  music.CheckMusicLoop();
  SleepMs(500);
  const auto played = Finish();

  const std::size_t first = SoundStart(played, kHeard);
  ASSERT_LT(first, played.size()) << "the tune was not heard";
  const double level = Rms(played, first + Frames(100), first + Frames(250));
  EXPECT_GT(level, 0.03);
  const std::size_t faded = SoundStop(played, level * 0.3, first + Frames(100));
  EXPECT_LT(Ms(faded - first), 400) << "started again before its end";
  // The device starts each sound a buffer or two after it is asked for, by a latency that
  // varies from run to run: the gap and the restart are measured from what was heard.
  const std::size_t again = SoundStart(played, kHeard, faded + Frames(100));
  ASSERT_LT(again, played.size()) << "not started again";
  EXPECT_GT(Ms(again - faded), 400) << "the tune went on by itself";
  EXPECT_LT(Rms(played, faded + Frames(100), again - Frames(50)), level * 0.03)
      << "the tune went on by itself";
  RecordProperty("restart_ms", std::to_string(Ms(again - first)));
  EXPECT_NEAR(Ms(again - first), 1200, 300);
  EXPECT_NEAR(Rms(played, again + Frames(100), again + Frames(250)), level, level * 0.2);
}

// The better soundfont takes seconds to load: InitMusic hands it to a thread of its own and
// returns at once, the tune asked for meanwhile waits (nothing counts as played), and it is
// heard from its beginning once the font is there.
TEST(LargeSoundFont, LoadsInTheBackgroundAndTheTuneAskedForMeanwhileStartsAfter) {
  const std::string font = PreferredSoundFont();
  if (LoadsQuickly(font)) GTEST_SKIP() << "no large soundfont installed";
  DiskAudio disk;
  Settings settings;
  settings.Volume[2] = 100;
  GameState state;
  SoundEffects sounds(settings, state);
  MusicPlayer music(settings, font);
  sounds.InitSound();
  ASSERT_TRUE(sounds.SoundAvailable());
  const auto before = std::chrono::steady_clock::now();
  music.InitMusic();
  const double initMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  RecordProperty("init_ms", std::to_string(initMs));
  EXPECT_LT(initMs, 100) << "InitMusic waited for the soundfont";
  EXPECT_TRUE(music.MusicAvailable());
  const std::string tune = disk.Dir() + "tune.mid";
  WriteFile(tune, MidiFile(0, kQuarter, {MidiTrack().Program(0, 19).Note(0, 60, 480).End()}));
  music.PlayMusic(tune);
  music.WaitForSoundFont();
  ASSERT_TRUE(music.MusicAvailable()) << font << " did not load";
  SleepMs(700);
  EXPECT_TRUE(music.TuneChangeDone());
  EXPECT_GT(music.PlayedMs(), 300);
  music.CloseMusic();
  sounds.CloseSound();
  const auto played = disk.Played();
  EXPECT_LT(SoundStart(played, kHeard), played.size()) << "the tune was never heard";
}

// Closing the game while the large soundfont still loads does not wait for it: the signals
// and the close box end the game within a moment.
TEST(LargeSoundFont, ClosingWhileItLoadsReturnsAtOnce) {
  const std::string font = PreferredSoundFont();
  if (LoadsQuickly(font)) GTEST_SKIP() << "no large soundfont installed";
  DiskAudio disk;
  Settings settings;
  GameState state;
  SoundEffects sounds(settings, state);
  MusicPlayer music(settings, font);
  sounds.InitSound();
  ASSERT_TRUE(sounds.SoundAvailable());
  music.InitMusic();
  const std::string tune = disk.Dir() + "tune.mid";
  WriteFile(tune, MidiFile(0, kQuarter, {MidiTrack().Program(0, 19).Note(0, 60, 480).End()}));
  music.PlayMusic(tune);
  SleepMs(100);
  const auto before = std::chrono::steady_clock::now();
  music.CloseMusic();
  const double closeMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  RecordProperty("close_ms", std::to_string(closeMs));
  EXPECT_LT(closeMs, 100) << "closing waited for the soundfont";
  EXPECT_FALSE(music.MusicAvailable());
  sounds.CloseSound();
}

// Music off stops the tune and the checks leave it alone; music on plays it from its
// beginning (the low note), not from where it was stopped.
TEST_F(MusicOnDisk, MusicOffSilencesItAndOnRestartsItFromItsBeginning) {
  music.PlayMusic(twoNotes);
  SleepMs(300);
  settings.MusicOn = false;
  music.StopMusic();
  SleepMs(650);
  music.CheckMusicLoop();  // past the tune's end: a stopped tune is left alone
  SleepMs(300);
  settings.MusicOn = true;
  music.RestartMusic();
  SleepMs(1000);
  const auto played = Finish();

  const std::size_t first = SoundStart(played, kHeard);
  ASSERT_LT(first, played.size());
  EXPECT_TRUE(LowNote(played, first + Frames(50), first + Frames(200)));
  const std::size_t silent = SoundStop(played, 1e-4, first);
  EXPECT_LT(Ms(silent - first), 350) << "not silenced by StopMusic";
  const std::size_t again = SoundStart(played, kHeard, silent);
  ASSERT_LT(again, played.size()) << "not restarted";
  EXPECT_NEAR(Ms(again - first), 1250, 150) << "restarted by a check while music was off";
  EXPECT_TRUE(LowNote(played, again + Frames(50), again + Frames(300))) << "not from the beginning";
  EXPECT_FALSE(LowNote(played, again + Frames(500), again + Frames(700)));
}

// With music off a new tune is only recorded; switching music on plays it.
TEST_F(MusicOnDisk, PlayMusicWhileMusicIsOffOnlyRecordsTheTune) {
  settings.MusicOn = false;
  music.PlayMusic(shortTune);
  EXPECT_EQ(music.MusicFile(), shortTune);
  SleepMs(250);
  music.CheckMusicLoop();
  SleepMs(250);
  settings.MusicOn = true;
  music.RestartMusic();
  SleepMs(500);
  const auto played = Finish();

  const std::size_t start = SoundStart(played, kHeard);
  ASSERT_LT(start, played.size());
  EXPECT_GT(Ms(start), 450);
  EXPECT_LT(Rms(played, 0, start - Frames(100)), 1e-4);
}

// A tune that cannot be loaded plays the previous one again from its beginning; the new name
// stays current (so the next checks try it again).
class UnloadableTune : public MusicOnDisk, public testing::WithParamInterface<const char*> {};

TEST_P(UnloadableTune, PlaysThePreviousTuneAgain) {
  const std::string bad = disk.Dir() + GetParam();
  WriteFile(disk.Dir() + "broken.mid",
            {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224, 'M', 'T', 'r', 'k', 0, 0, 9});
  WriteFile(disk.Dir() + "noise.mid", {'R', 'I', 'F', 'F', 1, 2, 3});
  music.PlayMusic(twoNotes);
  SleepMs(600);
  music.PlayMusic(bad);
  EXPECT_EQ(music.MusicFile(), bad);
  SleepMs(600);
  const auto played = Finish();

  const std::size_t first = SoundStart(played, kHeard);
  ASSERT_LT(first, played.size());
  // At 0.6 s the high note sounds; from the new start the low note sounds again.
  const std::size_t restart = first + Frames(600);
  EXPECT_TRUE(LowNote(played, restart + Frames(100), restart + Frames(300)));
  EXPECT_GT(Rms(played, restart + Frames(100), restart + Frames(300)), kHeard);
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableTune,
                         testing::Values("missing.mid", "broken.mid", "noise.mid"),
                         [](const auto& info) {
                           const std::string file = info.param;
                           return file.substr(0, file.find('.'));
                         });

// The master volume keeps its decibel steps below full scale: 50 is 17.5 dB under 100.
TEST_F(MusicOnDisk, MusicVolumeKeepsItsDecibelSteps) {
  music.PlayMusic(shortTune);
  SleepMs(600);
  settings.Volume[2] = 50;
  music.PlayMusic(shortTune);
  SleepMs(600);
  const auto played = Finish();

  const std::size_t loud = SoundStart(played, kHeard);
  ASSERT_LT(loud, played.size());
  // The second start comes about 0.6 s after the first: where the sound rises most (found in
  // the sound itself, as a busy machine may start it a buffer early or late).
  std::size_t quiet = 0;
  double rise = 0;
  for (std::size_t at = loud + Frames(400);
       at + Frames(20) < std::min(played.size(), loud + Frames(900)); at += Frames(1)) {
    const double r =
        Rms(played, at, at + Frames(20)) / std::max(Rms(played, at - Frames(20), at), 1e-6);
    if (r > rise) rise = r, quiet = at;
  }
  ASSERT_GT(rise, 1.5) << "the second start was not heard";
  const double ratio = Rms(played, quiet + Frames(100), quiet + Frames(250)) /
                       Rms(played, loud + Frames(100), loud + Frames(250));
  RecordProperty("volume50_db", std::to_string(20 * std::log10(ratio)));
  EXPECT_NEAR(20 * std::log10(ratio), -17.5, 1.0);
}

}  // namespace
}  // namespace tumbrix
