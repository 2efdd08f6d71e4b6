// No sound device, no soundfont, missing or broken files: the game runs on, silent where it
// must be, and nothing is reported.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "disk_audio.h"
#include "midi_writer.h"

namespace tumbrix {
namespace {

using namespace test;
namespace fs = std::filesystem;

constexpr double kHeard = 0.05;
constexpr double kSilent = 1e-4;

std::string WriteTune(const std::string& dir) {
  const std::string path = dir + "tune.mid";
  WriteFile(path, MidiFile(0, 480, {MidiTrack().Program(0, 19).Note(0, 60, 288).End()}));
  return path;
}

// Every call is a quiet no-op without a device, and a later start with a device works.
TEST(NoSoundDevice, EveryCallIsQuietAndTheDeviceCanStillBeOpenedLater) {
  DiskAudio disk;  // for its folder
  UseMissingDriver();
  Settings settings;
  GameState state;
  state.AppPath = disk.Dir();
  state.play.LevelHasV = true;
  state.play.DeathSound = 27;
  MakeProgramFolder(disk.Dir());
  const std::string tune = WriteTune(disk.Dir());
  {
    SoundEffects sounds(settings, state);
    MusicPlayer music(settings);
    sounds.InitSound();
    EXPECT_FALSE(sounds.SoundAvailable());
    music.InitMusic();
    EXPECT_FALSE(music.MusicAvailable());
    sounds.LoadSamples();
    sounds.PlayLoop(disk.Dir() + "1994/water.ogg", false);
    sounds.UpdateEnvironmentLoop(true);
    sounds.SetSampleVolume(50);
    sounds.SetLoopVolume(50);
    for (int id = -1; id <= 31; ++id) sounds.PlaySound(id);
    music.PlayMusic(tune);
    EXPECT_EQ(music.MusicFile(), tune);
    music.CheckMusicLoop();
    music.StopMusic();
    music.RestartMusic();
    music.SetMusicVolume(100);
    music.CloseMusic();
    sounds.CloseSound();
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  SoundEffects sounds(settings, state);
  sounds.InitSound();
  EXPECT_TRUE(sounds.SoundAvailable());
}

class SoundOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    state.AppPath = disk.Dir();
    MakeProgramFolder(disk.Dir());
    sounds.InitSound();
    ASSERT_TRUE(sounds.SoundAvailable());
  }
  std::vector<float> Finish() {
    sounds.CloseSound();
    return disk.Played();
  }
  DiskAudio disk;
  Settings settings;
  GameState state;
  SoundEffects sounds{settings, state};
};

// Without the soundfont the music is silent, and the effects play as ever.
TEST_F(SoundOnDisk, WithoutTheSoundfontMusicIsSilentAndEffectsStillPlay) {
  MusicPlayer music(settings, disk.Dir() + "no_such_font.sf2");
  music.InitMusic();
  EXPECT_FALSE(music.MusicAvailable());
  sounds.LoadSamples();
  const std::string tune = WriteTune(disk.Dir());
  music.PlayMusic(tune);
  EXPECT_EQ(music.MusicFile(), tune);
  SleepMs(500);
  music.CheckMusicLoop();
  sounds.PlaySound(2);
  SleepMs(350);
  const auto played = Finish();

  const std::size_t effect = SoundStart(played, kHeard);
  ASSERT_LT(effect, played.size()) << "the effect was not heard";
  EXPECT_GT(effect, Frames(450));
  EXPECT_LT(Rms(played, 0, effect - Frames(20)), kSilent);
}

// Missing, empty, garbage and folder-shaped files leave their entries empty; what loaded plays.
TEST_F(SoundOnDisk, MissingOrBrokenSoundFilesPlayNothingAndTheRestPlays) {
  const std::string set = disk.Dir() + "2004/";
  fs::remove(set + "bom.ogg");
  WriteFile(set + "vlag.ogg", {});
  WriteFile(set + "bots.ogg", {'O', 'g', 'g', 'S', 0, 2, 1, 7, 9, 9, 9});
  fs::remove(set + "ontplof.ogg");
  fs::create_directory(set + "ontplof.ogg");
  WriteFile(set + "water.ogg", {'n', 'o', 'i', 's', 'e'});
  fs::remove(set + "vuur.ogg");
  sounds.LoadSamples();

  for (int id : {1, 3, 5, 6}) sounds.PlaySound(id);
  state.play.LevelHasV = true;
  state.ArtFolder = "2004/";
  for (int death : {27, 28}) {
    state.play.DeathSound = death;
    sounds.UpdateEnvironmentLoop(true);
  }
  sounds.PlayLoop(disk.Dir() + "missing_jingle.ogg", false);
  SleepMs(300);
  sounds.PlaySound(2);
  SleepMs(350);
  const auto played = Finish();

  const std::size_t effect = SoundStart(played, kHeard);
  ASSERT_LT(effect, played.size()) << "a loaded effect must still play";
  EXPECT_GT(effect, Frames(250));
  EXPECT_LT(Rms(played, 0, effect - Frames(20)), kSilent);
}

// Effects are played from memory: once loaded, the files are not needed any more.
TEST_F(SoundOnDisk, EffectsPlayWithoutTheirFilesOnceLoaded) {
  sounds.LoadSamples();
  fs::remove_all(disk.Dir() + "2004/");
  fs::remove_all(disk.Dir() + "1994/");
  sounds.PlaySound(4);
  SleepMs(350);
  const auto played = Finish();
  EXPECT_LT(SoundStart(played, kHeard), played.size());
}

// Closing the device before the music player lets go of its tune (the wrong order, but a
// shell may get it wrong) does not crash.
TEST(AudioShutdown, ClosingTheDeviceBeforeTheMusicIsSafe) {
  DiskAudio disk;
  UseDummyDriver();
  Settings settings;
  GameState state;
  SoundEffects sounds(settings, state);
  auto music = std::make_unique<MusicPlayer>(settings, kSmallSoundFont);
  sounds.InitSound();
  ASSERT_TRUE(sounds.SoundAvailable());
  music->InitMusic();
  music->PlayMusic(WriteTune(disk.Dir()));
  SleepMs(400);  // the audio thread has started the tune by now
  sounds.CloseSound();
  music->CheckMusicLoop();
  music->PlayMusic(WriteTune(disk.Dir()));
  music.reset();
  EXPECT_FALSE(sounds.SoundAvailable());
}

}  // namespace
}  // namespace tumbrix
