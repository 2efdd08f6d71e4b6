/*
 * Tests the level records: each player's ".rec" file holds one byte per level for levels 1 to 75,
 * with 255 meaning no time. The tests read a player's own best, scan every record file for the
 * absolute best, and record a finished level's time, which reports the record it broke along with
 * the old time it beat. They also cover names that differ only in case, which names may become
 * file names, short files and levels out of range. Each test works in a fresh TempFolder, whose
 * AppPath is the game folder passed to every call.
 */
#include "files/best_times.h"

#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {

// Lets gtest print an outcome in failure messages as its kind and old time, such as "own 50".
void PrintTo(const RecordOutcome& o, std::ostream* os) {
  *os << (o.kind == RecordKind::None  ? "none"
          : o.kind == RecordKind::Own ? "own"
                                      : "absolute")
      << " " << o.oldTime;
}

using testing::TempFolder;
namespace {

// The default outcome, used throughout as "no record broken".
constexpr RecordOutcome kNoRecord{};

// A record file as the game writes it, with the given level -> seconds entries.
std::string RecordFile(const std::map<int, int>& times) {
  // One byte per level, all 255 (no time) to start; level 1 is at index 0, so {{7, 40}} puts 40 at
  // index 6.
  std::string bytes(75, '\xFF');
  for (const auto& [level, seconds] : times) bytes[level - 1] = static_cast<char>(seconds);
  return bytes;
}

int ByteAt(const std::string& bytes, int level) {
  // Through unsigned char, so times above 127 read as 128..255 rather than as negatives; at()
  // throws past the file's end.
  return static_cast<unsigned char>(bytes.at(static_cast<std::size_t>(level - 1)));
}

TEST(BestTimes, FirstCompletionWithoutRecordsCreatesTheFileSilently) {
  TempFolder folder;
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "Anna", 7), 255);
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 7), 255);
  // With no earlier time anywhere, nothing is broken, yet the file is made and holds the time.
  EXPECT_EQ(RecordLevelTime(folder.AppPath(), "Anna", 7, 40), kNoRecord);
  EXPECT_EQ(folder.Read("Anna.rec"), RecordFile({{7, 40}}));
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "Anna", 7), 40);
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 7), 40);
}

// Which record a finished level breaks, and what is stored.
TEST(BestTimes, RecordsBrokenAndStoredTimes) {
  struct Case {
    const char* what;
    std::map<std::string, std::map<int, int>> files;  // existing record files
    std::string name;
    int level, seconds;
    RecordOutcome outcome;
    int stored;  // the player's entry afterwards
  };
  // In "own record below someone else's absolute best", B's 45 beats B's own 50 but not A's 30, so
  // the outcome is Own, with old time 50, and 45 is stored.
  const Case cases[] = {
      {"B beats A's time on a first completion",
       {{"A", {{7, 40}}}},
       "B",
       7,
       35,
       {RecordKind::Absolute, 40},
       35},
      {"equal time", {{"A", {{7, 40}}}}, "A", 7, 40, kNoRecord, 40},
      {"slower time", {{"A", {{7, 40}}}}, "A", 7, 45, kNoRecord, 40},
      {"own best that is also the absolute best counts as the absolute record",
       {{"A", {{7, 40}}}},
       "A",
       7,
       35,
       {RecordKind::Absolute, 40},
       35},
      {"own record below someone else's absolute best",
       {{"A", {{7, 30}}}, {"B", {{7, 50}}}},
       "B",
       7,
       45,
       {RecordKind::Own, 50},
       45},
      {"a byte of 0 is no absolute time",
       {{"A", {{7, 0}}}, {"B", {{7, 50}}}},
       "C",
       7,
       49,
       {RecordKind::Absolute, 50},
       49},
      {"255 seconds is never a time", {{"A", {{7, 254}}}}, "B", 7, 255, kNoRecord, 255},
      {"more than 255 seconds", {{"B", {{7, 250}}}}, "B", 7, 300, kNoRecord, 250},
      {"no time under one second", {{"B", {{7, 50}}}}, "B", 7, 0, kNoRecord, 50},
      {"negative seconds", {{"B", {{7, 50}}}}, "B", 7, -4, kNoRecord, 50},
      {"the last level", {{"A", {{75, 60}}}}, "B", 75, 61, kNoRecord, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    for (const auto& [name, times] : c.files) folder.Write(name + ".rec", RecordFile(times));
    EXPECT_EQ(RecordLevelTime(folder.AppPath(), c.name, c.level, c.seconds), c.outcome);
    EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), c.name, c.level), c.stored);
    // Where nothing is stored and the player had no file, none may be made, as for 255 seconds.
    if (c.stored == 255 && !c.files.contains(c.name)) {
      EXPECT_FALSE(folder.Exists(c.name + ".rec"));
    }
  }
}

// Names that differ only in letter case are one player: one file, found whatever its case.
TEST(BestTimes, NamesDifferingInCaseShareOneFile) {
  TempFolder folder;
  EXPECT_EQ(RecordLevelTime(folder.AppPath(), "Anna", 2, 80), kNoRecord);
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "anna", 2), 80);
  // "anna" finds Anna's file, and its 80 is also the folder's only time, so beating it counts as
  // absolute.
  EXPECT_EQ(RecordLevelTime(folder.AppPath(), "anna", 2, 70),
            (RecordOutcome{RecordKind::Absolute, 80}));
  EXPECT_EQ(RecordLevelTime(folder.AppPath(), "ANNA", 3, 20), kNoRecord);
  // All three spellings share the file named by the first.
  EXPECT_EQ(folder.AllEntries(), (std::vector<std::string>{"game", "game/Anna.rec"}));
  EXPECT_EQ(ByteAt(folder.Read("Anna.rec"), 2), 70);
  EXPECT_EQ(ByteAt(folder.Read("Anna.rec"), 3), 20);

  // Latin-1 letters and the extension fold too.
  folder.Write("ZO\xC3\x8B.REC", RecordFile({{1, 9}}));
  // Upper-case letters in the file's name and extension are matched through the lower-case name; a
  // name without the accent is another player.
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "zo\xC3\xAB", 1), 9);
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "zoe", 1), 255);
}

TEST(BestTimes, OnlyPlainPortableNamesAreFileNames) {
  // Spaces, punctuation, non-ASCII letters and dots are allowed while the name is not dots alone.
  for (const char* name : {"Anna", "Tom & Jerry", "Zo\xC3\xAB", "a.b", " x ", "..a", "#1!"}) {
    EXPECT_TRUE(IsPortableFileName(name)) << name;
  }
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("../up"),
        std::string("a/b"), std::string("a\\b"), std::string("c:"), std::string("*"),
        std::string("what?"), std::string("say \"hi\""), std::string("<x>"), std::string("a|b"),
        std::string("tab\there"), std::string("line\nbreak"), std::string("nul\0x", 5),
        std::string("del\x7F"), std::string(252, 'n')}) {
    EXPECT_FALSE(IsPortableFileName(name)) << name;
  }
  // 251 bytes plus ".rec" is 255 bytes, the longest accepted; 252 bytes fail above.
  EXPECT_TRUE(IsPortableFileName(std::string(251, 'n')));  // with ".rec" exactly 255 bytes
}

// A name that is no plain file name never gets a file, anywhere, and reads as no time.
TEST(BestTimes, UnsafeNamesNeverWriteAndReadNoTime) {
  TempFolder folder;
  // Files that an unsafe name would hit if it were used as given.
  folder.Write(".rec", RecordFile({{1, 5}}));
  folder.Write("..rec", RecordFile({{1, 5}}));
  // The folder after both files are planted; the last check shows that no rejected name made or
  // changed anything.
  const std::vector<std::string> before = folder.AllEntries();
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("../evil"),
        std::string("../../evil"), std::string("sub/evil"), std::string("a\\b"), std::string("c:x"),
        std::string("a*"), std::string("?"), std::string("\""), std::string("<"), std::string(">"),
        std::string("|"), std::string("bell\a"), std::string(300, 'z')}) {
    // The outcome is ignored; only the files and the reading are checked.
    RecordLevelTime(folder.AppPath(), name, 1, 3);
    EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), name, 1), 255) << name;
  }
  EXPECT_EQ(folder.AllEntries(), before);
}

// Files written elsewhere may be short; what they lack is no time.
TEST(BestTimes, ShortRecordFilesLackTimesAndAreFilledWhenStoring) {
  TempFolder folder;
  folder.Write("Bob.rec", std::string("\x0A\x14\x1E"));  // 10, 20, 30 for levels 1..3
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "Bob", 3), 30);
  // Level 4 lies past the three bytes, so it has no time.
  EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "Bob", 4), 255);
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 2), 20);
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 4), 255);
  folder.Write("Empty.rec", "");
  // An empty record file adds no time and hides no other file's.
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 1), 10);

  RecordLevelTime(folder.AppPath(), "Bob", 10, 77);
  std::string expected = RecordFile({{10, 77}});
  // Storing level 10 fills the file out to 75 bytes of 255 and keeps the three bytes it had.
  expected.replace(0, 3, "\x0A\x14\x1E");
  EXPECT_EQ(folder.Read("Bob.rec"), expected);
}

// The absolute best looks at every "*.rec" file, whatever the case of its extension, and
// nothing else.
TEST(BestTimes, AbsoluteBestScansOnlyRecordFiles) {
  TempFolder folder;
  folder.Write("A.rec", RecordFile({{5, 60}}));
  folder.Write("B.REC", RecordFile({{5, 50}}));
  folder.Write("C.rec.bak", RecordFile({{5, 10}}));
  folder.Write("Drec", RecordFile({{5, 10}}));
  folder.Write("E.txt", RecordFile({{5, 10}}));
  std::filesystem::create_directory(folder.AppPath() + "F.rec");
  // Only A.rec and B.REC count, so 50 wins over the 10s in other files and the F.rec folder is
  // skipped.
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), 5), 50);
  EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath() + "missing/", 5), 255);
}

TEST(BestTimes, LevelsOutsideTheRangeHaveNoTimeAndAreNotStored) {
  TempFolder folder;
  folder.Write("A.rec", RecordFile({{1, 10}, {75, 10}}));
  // Level 0, level 76, negative levels and large ones read as no time and are never stored.
  for (const int level : {0, 76, -1, 1000}) {
    EXPECT_EQ(ReadOwnBestTime(folder.AppPath(), "A", level), 255);
    EXPECT_EQ(ReadAbsoluteBestTime(folder.AppPath(), level), 255);
    EXPECT_EQ(RecordLevelTime(folder.AppPath(), "A", level, 5), kNoRecord);
  }
  EXPECT_EQ(folder.Read("A.rec"), RecordFile({{1, 10}, {75, 10}}));
}

}  // namespace
}  // namespace tumbrix
