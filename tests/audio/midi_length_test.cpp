#include "audio/midi_length.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "midi_writer.h"

namespace tumbrix {
namespace {

using test::Bytes;
using test::MidiFile;
using test::MidiTrack;

struct LengthCase {
  const char* name;
  std::function<Bytes()> make;
  std::optional<double> seconds;
};

// Files that a player reads to their end: the length follows the tempo map of all tracks.
const LengthCase kReadable[] = {
    {"DefaultTempoIs120Bpm", [] { return MidiFile(0, 480, {MidiTrack().Note(0, 60, 960).End()}); },
     1.0},
    {"TempoSetAtTheStart",
     [] { return MidiFile(0, 480, {MidiTrack().Tempo(0, 250000).Note(0, 60, 480).End()}); }, 0.25},
    {"TempoChangeHalfway",
     [] {
       return MidiFile(0, 480,
                       {MidiTrack().Note(0, 60, 480).Tempo(0, 1000000).Note(0, 62, 480).End()});
     },
     1.5},
    // Format 1: the tempo track is short; the longest track decides the end, and the tempo
    // changes of track 0 apply to it.
    {"Format1TempoTrackAppliesToEveryTrack",
     [] {
       return MidiFile(1, 480,
                       {MidiTrack().Tempo(0, 250000).Tempo(960, 1000000).End(),
                        MidiTrack().Note(0, 60, 1920).End()});
     },
     2.5},
    {"TempoInALaterTrackStillCounts",
     [] {
       return MidiFile(1, 96,
                       {MidiTrack().Note(0, 60, 192).End(), MidiTrack().Tempo(0, 2000000).End()});
     },
     4.0},
    {"RunningStatus",
     [] {
       return MidiFile(0, 480, {MidiTrack().Event(0, {0x90, 60, 100}).Event(480, {60, 0}).End()});
     },
     0.5},
    // The bytes of an end-of-track event inside a sysex or a text must not end the track.
    {"SysexAndMetaAreSkippedWhole",
     [] {
       return MidiFile(0, 480,
                       {MidiTrack()
                            .Event(0, {0xF0, 0x04, 0xFF, 0x2F, 0x00, 0xF7})
                            .Event(0, {0xFF, 0x01, 0x03, 0xFF, 0x2F, 0x00})
                            .Event(0, {0xF7, 0x01, 0x00})
                            .Note(0, 60, 1440)
                            .End()});
     },
     1.5},
    {"TrailingDeltaOfEndOfTrackCounts",
     [] { return MidiFile(0, 480, {MidiTrack().Note(0, 60, 480).End(480)}); }, 1.0},
    {"TrackWithoutEndOfTrackEndsWithItsChunk",
     [] { return MidiFile(0, 480, {MidiTrack().Note(0, 60, 960)}); }, 1.0},
    {"UnknownChunksAreSkipped",
     [] {
       Bytes file = MidiFile(0, 480, {MidiTrack().Note(0, 60, 480).End()});
       const Bytes alien{'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xFF, 0xFF};
       file.insert(file.begin() + 14, alien.begin(), alien.end());
       return file;
     },
     0.5},
    // SMPTE time: 25 frames of 40 ticks a second; tempo events do not apply.
    {"SmpteDivisionIgnoresTempo",
     [] { return MidiFile(0, 0xE728, {MidiTrack().Tempo(0, 250000).Note(0, 60, 2000).End()}); },
     2.0},
    {"LargestDeltaTime",
     [] {
       return MidiFile(0, 480, {MidiTrack().Event(0x0FFFFFFF, {0x90, 60, 100}).End()});
     },
     268435455.0 / 480 * 0.5},
};

// Files that are not readable to their end: "unknown", never a crash or a wrong guess.
const LengthCase kUnreadable[] = {
    {"Empty", [] { return Bytes{}; }, std::nullopt},
    {"NotAMidiFile", [] { return Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 6, 0, 0, 0, 1, 1, 224}; },
     std::nullopt},
    {"Format2", [] { return MidiFile(2, 480, {MidiTrack().Note(0, 60, 480).End()}); },
     std::nullopt},
    {"NoTracks", [] { return MidiFile(0, 480, {}); }, std::nullopt},
    {"DivisionZero", [] { return MidiFile(0, 0, {MidiTrack().Note(0, 60, 480).End()}); },
     std::nullopt},
    {"FewerTracksThanDeclared",
     [] {
       Bytes file = MidiFile(1, 480, {MidiTrack().Note(0, 60, 480).End()});
       file[11] = 2;
       return file;
     },
     std::nullopt},
    {"EventCutAtChunkEnd",
     [] {
       return MidiFile(0, 480, {MidiTrack().Event(0, {0x90, 60})});
     },
     std::nullopt},
    {"DataByteWithoutRunningStatus",
     [] {
       return MidiFile(0, 480, {MidiTrack().Event(0, {60, 100})});
     },
     std::nullopt},
    {"RunningStatusAfterMetaIsGone",
     [] {
       return MidiFile(0, 480,
                       {MidiTrack()
                            .Event(0, {0x90, 60, 100})
                            .Event(0, {0xFF, 0x01, 0x00})
                            .Event(480, {60, 0})
                            .End()});
     },
     std::nullopt},
    {"VarLenOfFiveBytes",
     [] {
       Bytes file = MidiFile(0, 480, {MidiTrack().Event(0, {0x80, 0x80, 0x80, 0x80, 0x00}).End()});
       return file;
     },
     std::nullopt},
    {"MetaLengthPastChunk",
     [] {
       return MidiFile(0, 480, {MidiTrack().Event(0, {0xFF, 0x01, 0x7F, 'a'})});
     },
     std::nullopt},
    {"SystemRealTimeByteInTrack",
     [] { return MidiFile(0, 480, {MidiTrack().Event(0, {0xF8}).End()}); }, std::nullopt},
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class MidiLength : public testing::TestWithParam<LengthCase> {};

TEST_P(MidiLength, FromTheTempoMap) {
  const LengthCase& c = GetParam();
  const auto seconds = MidiLengthSeconds(c.make());
  ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
  if (c.seconds) {
    EXPECT_NEAR(*seconds, *c.seconds, 1e-9);
  }
}

auto CaseName = [](const testing::TestParamInfo<LengthCase>& info) {
  return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Readable, MidiLength, testing::ValuesIn(kReadable), CaseName);
INSTANTIATE_TEST_SUITE_P(Unreadable, MidiLength, testing::ValuesIn(kUnreadable), CaseName);

// A file cut anywhere, or with any byte changed, is read without stepping outside the data
// and without a length longer than any event in it could make.
TEST(MidiLengthDamage, TruncatedOrCorruptedFilesNeverReadPastTheirEnd) {
  const Bytes whole =
      MidiFile(1, 480,
               {MidiTrack().Tempo(0, 400000).End(),
                MidiTrack().Program(0, 19).Note(0, 60, 480).Note(0, 64, 480).End()});
  ASSERT_TRUE(MidiLengthSeconds(whole).has_value());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(MidiLengthSeconds(std::span(whole.data(), size)).has_value()) << "cut at " << size;
  }
  for (std::size_t at = 0; at < whole.size(); ++at) {
    for (std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes broken = whole;
      broken[at] = value;
      const auto seconds = MidiLengthSeconds(broken);
      if (seconds) {
        EXPECT_TRUE(std::isfinite(*seconds) && *seconds >= 0) << "byte " << at;
      }
    }
  }
}

TEST(MidiFileLength, ReadsTheFileAndGivesUnknownWhenItIsMissing) {
  const auto path = std::filesystem::temp_directory_path() / "tumbrix_midi_length_test.mid";
  test::WriteFile(path.string(), MidiFile(0, 480, {MidiTrack().Note(0, 60, 1920).End()}));
  EXPECT_NEAR(MidiFileLengthSeconds(path.string()).value_or(-1), 2.0, 1e-9);
  std::filesystem::remove(path);
  EXPECT_FALSE(MidiFileLengthSeconds(path.string()).has_value());
  EXPECT_FALSE(MidiFileLengthSeconds(std::filesystem::temp_directory_path().string()).has_value());
  // A pipe under a tune's name would never end; it reads as no file.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(MidiFileLengthSeconds(path.string()).has_value());
  std::filesystem::remove(path);
  // Bytes after the last track are ignored up to the 16 MiB a tune may have; a larger file is
  // not read.
  auto padded = MidiFile(0, 480, {MidiTrack().Note(0, 60, 1920).End()});
  padded.resize(16u << 20);
  test::WriteFile(path.string(), padded);
  EXPECT_NEAR(MidiFileLengthSeconds(path.string()).value_or(-1), 2.0, 1e-9);
  padded.push_back(0);
  test::WriteFile(path.string(), padded);
  EXPECT_FALSE(MidiFileLengthSeconds(path.string()).has_value());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace tumbrix
