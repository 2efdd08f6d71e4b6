#include "audio/sound_effects.h"

#include <gtest/gtest.h>

#include "audio/volume_levels.h"
#include "disk_audio.h"

namespace tumbrix {
namespace {

using namespace test;

constexpr double kHeard = 0.05;  // RMS of an effect at full volume is about 0.26
constexpr double kSilent = 1e-4;

// A program folder with both sample sets, the device on the disk driver, the samples loaded.
class SoundEffectsOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    state.AppPath = disk.Dir();
    MakeProgramFolder(disk.Dir(), fixture1994, fixture2004);
    sounds.InitSound();
    ASSERT_TRUE(sounds.SoundAvailable());
    sounds.LoadSamples();
  }
  std::vector<float> Finish() {
    sounds.CloseSound();
    return disk.Played();
  }

  std::string fixture1994 = "tone_high.ogg";
  std::string fixture2004 = "tone_low.ogg";
  DiskAudio disk;
  Settings settings;
  GameState state;
  SoundEffects sounds{settings, state};
};

// The art choice at the moment of each request picks the set: 2004 plays the 440 Hz tone,
// 1994 the 1760 Hz one.
TEST_F(SoundEffectsOnDisk, EffectIsAudibleFromTheSetTheArtChoiceNamesNow) {
  sounds.PlaySound(5);
  SleepMs(400);
  settings.Nostalgia = true;
  sounds.PlaySound(5);
  SleepMs(400);
  const auto played = Finish();

  const std::size_t first = SoundStart(played, kHeard);
  ASSERT_LT(first, played.size()) << "nothing was heard";
  EXPECT_GT(Rms(played, first + Frames(20), first + Frames(250)), 0.2);
  EXPECT_NEAR(CrossingsPerSecond(played, first + Frames(20), first + Frames(250)), 880, 40);

  const std::size_t second = SoundStart(played, kHeard, first + Frames(330));
  ASSERT_LT(second, played.size()) << "the second effect was not heard";
  EXPECT_NEAR(CrossingsPerSecond(played, second + Frames(20), second + Frames(250)), 3520, 100);
}

TEST_F(SoundEffectsOnDisk, NothingPlaysWithEffectsOffOrForIdsWithoutASample) {
  settings.SoundOn = false;
  sounds.PlaySound(5);
  settings.SoundOn = true;
  for (int id : {-1, 0, 23, 24, 25, 26, 28, 31, 1000}) sounds.PlaySound(id);
  SleepMs(300);
  const auto played = Finish();
  ASSERT_GT(played.size(), Frames(200));
  EXPECT_LT(Rms(played, 0, played.size()), kSilent);
}

// Three playbacks of one sample at once; the fourth request takes over the oldest. The noise
// sample (0.8 s) is started four times 120 ms apart: uncorrelated copies add their power, so
// after the fourth start three copies sound (four without the limit), and the sound lasts
// until the fourth copy ends (the third copy's end if the fourth had been dropped).
class FourPlaybacks : public SoundEffectsOnDisk {
 protected:
  FourPlaybacks() { fixture1994 = fixture2004 = "noise.ogg"; }
};

TEST_F(FourPlaybacks, FourthPlaybackOfOneSampleTakesOverTheOldest) {
  for (int i = 0; i < 4; ++i) {
    sounds.PlaySound(1);
    SleepMs(120);
  }
  SleepMs(1000);
  const auto played = Finish();

  const std::size_t start = SoundStart(played, 0.02);
  ASSERT_LT(start, played.size());
  const double one = Rms(played, start + Frames(20), start + Frames(100));
  const double afterFourth = Rms(played, start + Frames(440), start + Frames(760));
  ASSERT_GT(one, 0.05);
  const double copies = (afterFourth * afterFourth) / (one * one);
  RecordProperty("copies", std::to_string(copies));
  EXPECT_GT(copies, 2.4);
  EXPECT_LT(copies, 3.5);
  const double lastedMs = double(SoundEnd(played, 0.02) - start) * 1000 / kRate;
  RecordProperty("lasted_ms", std::to_string(lastedMs));
  EXPECT_GT(lastedMs, 1100);
  EXPECT_LT(lastedMs, 1300);
}

// Different samples do not share their playbacks: four ids at once all sound.
TEST_F(FourPlaybacks, DifferentSamplesDoNotTakeOverEachOther) {
  for (int id : {1, 2, 3, 5}) {
    sounds.PlaySound(id);
    SleepMs(120);
  }
  SleepMs(300);
  const auto played = Finish();
  const std::size_t start = SoundStart(played, 0.02);
  ASSERT_LT(start, played.size());
  const double one = Rms(played, start + Frames(20), start + Frames(100));
  const double all = Rms(played, start + Frames(440), start + Frames(760));
  // Four at once give about four times the energy of one; a sample taking over another's
  // playback would give one. The device's start latency varies by a buffer from sound to
  // sound, so the window may catch the edge of one of the four.
  EXPECT_GT((all * all) / (one * one), 2.5);
}

// A new effects volume applies from the next effect on; the one already sounding keeps its own.
TEST_F(SoundEffectsOnDisk, VolumeChangeIsHeardOnTheNextEffect) {
  sounds.PlaySound(6);
  SleepMs(80);
  sounds.SetSampleVolume(40);
  SleepMs(400);
  sounds.PlaySound(6);
  SleepMs(400);
  sounds.SetSampleVolume(0);
  sounds.PlaySound(6);
  SleepMs(350);
  const auto played = Finish();

  const std::size_t first = SoundStart(played, kHeard);
  ASSERT_LT(first, played.size());
  const double full = Rms(played, first + Frames(150), first + Frames(270));
  const std::size_t second = SoundStart(played, 0.01, first + Frames(330));
  ASSERT_LT(second, played.size());
  const double quieter = Rms(played, second + Frames(20), second + Frames(250));
  const double expected = double(EffectMixerVolume(40)) / EffectMixerVolume(100);
  RecordProperty("full_rms", std::to_string(full));
  RecordProperty("volume40_ratio", std::to_string(quieter / full));
  EXPECT_GT(full, 0.2);
  EXPECT_NEAR(quieter / full, expected, expected * 0.1);
  EXPECT_LT(Rms(played, second + Frames(350), played.size()), kSilent);
}

struct LoopCase {
  const char* name;
  bool levelHasHazard;
  int deathSound;
  bool on;
  bool environmentOn;
  bool heard;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

// The environment loop sounds only for a level that holds its hazard tile, with a hazard that
// has a loop, when asked for and with the option on; the effects option does not matter.
class EnvironmentLoop : public SoundEffectsOnDisk, public testing::WithParamInterface<LoopCase> {};

TEST_P(EnvironmentLoop, PlaysAndRepeatsOnlyWhenTheLevelHasItsHazard) {
  const LoopCase& c = GetParam();
  settings.SoundOn = false;
  settings.EnvironmentOn = c.environmentOn;
  state.play.LevelHasV = c.levelHasHazard;
  state.play.DeathSound = c.deathSound;
  state.ArtFolder = "1994/";
  sounds.UpdateEnvironmentLoop(c.on);
  SleepMs(700);
  sounds.UpdateEnvironmentLoop(false);
  SleepMs(500);  // the device plays on for its latency, a buffer or two, after the stop
  const auto played = Finish();

  const std::size_t start = SoundStart(played, kHeard);
  if (!c.heard) {
    EXPECT_LT(Rms(played, 0, played.size()), kSilent);
    return;
  }
  ASSERT_LT(start, played.size());
  // The loop file lasts 0.25 s: at 0.3..0.6 s it has repeated.
  EXPECT_GT(Rms(played, start + Frames(300), start + Frames(600)), 0.2);
  EXPECT_NEAR(CrossingsPerSecond(played, start + Frames(300), start + Frames(600)), 440, 30);
  EXPECT_LT(Rms(played, played.size() - Frames(100), played.size()), kSilent) << "not stopped";
}

const LoopCase kLoopCases[] = {
    {"Water", true, 27, true, true, true},
    {"FireHasALoopButNoDeathSound", true, 28, true, true, true},
    {"LevelWithoutTheHazardTile", false, 27, true, true, false},
    {"NoHazard", true, 0, true, true, false},
    {"Stopped", true, 29, false, true, false},
    {"EnvironmentOptionOff", true, 30, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, EnvironmentLoop, testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The countdown speaks the language the settings name at the moment of each request, in either
// art set: the Dutch voice under the plain names, the English one in en/; without an English
// file the Dutch one speaks.
TEST_F(SoundEffectsOnDisk, CountdownSpeaksTheLanguageOfTheSettings) {
  CopyFixture("tone_high.ogg", disk.Dir() + "2004/en/5.ogg");  // 2004 Dutch voices: tone_low
  sounds.LoadSamples();
  struct Request {
    Language language;
    int id;
    double crossings;  // of the tone that should sound
  };
  const Request requests[] = {
      {Language::Dutch, 12, 880}, {Language::English, 12, 3520}, {Language::English, 13, 880}};
  for (const Request& r : requests) {
    settings.Language = r.language;
    sounds.PlaySound(r.id);
    SleepMs(400);
  }
  const auto played = Finish();
  std::size_t at = 0;
  for (const Request& r : requests) {
    const std::size_t start = SoundStart(played, kHeard, at);
    ASSERT_LT(start, played.size())
        << "id " << r.id << " language " << static_cast<int>(r.language);
    EXPECT_NEAR(CrossingsPerSecond(played, start + Frames(20), start + Frames(250)), r.crossings,
                r.crossings * 0.05)
        << "id " << r.id << " language " << static_cast<int>(r.language);
    at = start + Frames(330);
  }
}

// A blast asks for the explosion once for each blown cell in one tick: the copies would start
// in step and add up to a clipped sound, so requests of one moment give one playback. A request
// a tick later plays again.
TEST_F(FourPlaybacks, RequestsOfOneMomentGiveOnePlayback) {
  for (int i = 0; i < 4; ++i) sounds.PlaySound(3);
  SleepMs(200);
  sounds.PlaySound(3);
  SleepMs(150);
  const auto played = Finish();
  const std::size_t start = SoundStart(played, 0.02);
  ASSERT_LT(start, played.size());
  const double one = Rms(played, start + Frames(20), start + Frames(150));
  const double two = Rms(played, start + Frames(230), start + Frames(330));
  // Copies in step add their amplitudes (three would be nine times the power); copies started
  // apart add their power.
  EXPECT_NEAR((two * two) / (one * one), 2.0, 0.5);
}

// The start-up jingle plays once, and not at all with the environment option off.
TEST_F(SoundEffectsOnDisk, JinglePlaysOnceAndNotWithTheEnvironmentOptionOff) {
  CopyFixture("tone_low.ogg", disk.Dir() + "Brixel.ogg");
  settings.EnvironmentOn = false;
  sounds.PlayLoop(disk.Dir() + "Brixel.ogg", false);
  SleepMs(300);
  settings.EnvironmentOn = true;
  sounds.PlayLoop(disk.Dir() + "Brixel.ogg", false);
  SleepMs(800);
  const auto played = Finish();

  const std::size_t start = SoundStart(played, kHeard);
  ASSERT_LT(start, played.size());
  EXPECT_GT(start, Frames(250)) << "the jingle played with the environment option off";
  EXPECT_LT(Rms(played, 0, start - Frames(20)), kSilent);
  const double lastedMs = double(SoundEnd(played, kHeard) - start) * 1000 / kRate;
  EXPECT_NEAR(lastedMs, 300, 30) << "the jingle must play once";
}

}  // namespace
}  // namespace tumbrix
