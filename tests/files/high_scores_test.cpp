/*
 * Tests the ten-entry high score list in scores.dat: loading from a missing, short, damaged or
 * oversized file, the rule that places a new score, and saving with a fixed text layout. Each test
 * works in its own TempFolder. The save tests read the written bytes through the folder before
 * loading them again, so both the file format and the round trip are checked. A save's result is
 * asserted before the file is read, since a failed save must leave the old file untouched.
 */
#include "files/high_scores.h"

#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

// Builds a list whose first entries hold the given values under the names P0, P1 and so on. Slots
// past them keep an empty name and 0, so ListOf({}) is the empty list and ListOf({5}) has one
// entry. Give at most as many values as the list has slots.
HighScoreList ListOf(std::initializer_list<int> values) {
  HighScoreList list;
  std::size_t i = 0;
  for (const int v : values) {
    list.names[i] = "P" + std::to_string(i);
    list.values[i++] = v;
  }
  return list;
}

// One score added to an empty list is saved as ten entries. Each entry is a name line and a score
// line framed by a space on each side, all ending in CR LF, so an empty entry gives an empty line
// and " 0 ".
TEST(HighScores, MissingFileGivesAnEmptyListThatTheFirstScoreTops) {
  TempFolder folder;
  HighScoreList list = LoadHighScores(folder.AppPath());
  EXPECT_EQ(list.names, HighScoreList{}.names);
  EXPECT_EQ(list.values, HighScoreList{}.values);
  AddHighScore(list, "Anna", 1500);
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), list));
  std::string expected = "Anna\r\n 1500 \r\n";
  for (int i = 1; i < 10; ++i) expected += "\r\n 0 \r\n";
  EXPECT_EQ(folder.Read("scores.dat"), expected);
}

// Scores enter below every entry that is not lower than them.
TEST(HighScores, EntersBelowEveryEntryThatIsNotLower) {
  // One table row holds a start list, the scores added to it in order, and the whole list expected
  // afterwards as vectors, so a mismatch prints every rank.
  struct Case {
    const char* what;
    HighScoreList before;
    std::vector<std::pair<std::string, int>> added;
    std::vector<std::string> names;  // the list afterwards, best first
    std::vector<int> values;
  };
  // In the first row the new 700 ties with P2, so it lands fourth, the entries below it shift down
  // one and the 50 falls off. The zero and negative rows show that a score not above the tenth
  // entry changes nothing, even on an empty list.
  const Case cases[] = {
      {"equal to the third goes fourth",
       ListOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50}),
       {{"New", 700}},
       {"P0", "P1", "P2", "New", "P3", "P4", "P5", "P6", "P7", "P8"},
       {900, 800, 700, 700, 600, 500, 400, 300, 200, 100}},
      {"zero never enters a list of zeros",
       ListOf({}),
       {{"New", 0}},
       {"", "", "", "", "", "", "", "", "", ""},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"below the tenth does not enter",
       ListOf({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}),
       {{"One", 800}, {"Two", 900}},
       {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"},
       {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
      {"equal final scores keep player one above",
       ListOf({500}),
       {{"One", 300}, {"Two", 300}},
       {"P0", "One", "Two", "", "", "", "", "", "", ""},
       {500, 300, 300, 0, 0, 0, 0, 0, 0, 0}},
      {"a new best pushes the tenth out",
       ListOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
       {{"Top", 11}},
       {"Top", "P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"},
       {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
      {"just above the tenth replaces it",
       ListOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
       {{"Low", 2}},
       {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "Low"},
       {10, 9, 8, 7, 6, 5, 4, 3, 2, 2}},
      {"a negative score enters below zeros only if above the tenth",
       ListOf({}),
       {{"Neg", -5}},
       {"", "", "", "", "", "", "", "", "", ""},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Each row starts from a copy of its list, and the adds run in the row's order. That order
  // decides ties: of two equal scores, the one added first stays above.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HighScoreList list = c.before;
    for (const auto& [name, score] : c.added) AddHighScore(list, name, score);
    EXPECT_EQ(std::vector<std::string>(list.names.begin(), list.names.end()), c.names);
    EXPECT_EQ(std::vector<int>(list.values.begin(), list.values.end()), c.values);
  }
}

// What the game writes, it reads back exactly; names go to the file in Windows-1252.
TEST(HighScores, SavedListsReadBackExactly) {
  TempFolder folder;
  HighScoreList list;
  list.names = {"Tom & Jerry",
                "\xE2\x82\xAC"
                "uro",
                "",
                "caf\xC3\xA9",
                "Min",
                "Max",
                " spaced ",
                "z",
                "y",
                "x"};
  // The limits of int check that neither the widest positive nor the widest negative score loses
  // digits in the text or on reading.
  list.values = {
      std::numeric_limits<int>::max(), 1500, 0, -1, std::numeric_limits<int>::min(), 7, 3, 2, 1, 0};
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), list));
  const std::string file = folder.Read("scores.dat");
  // The second name line holds the single-byte form of a multi-byte UTF-8 name. A positive score
  // has a leading space where a negative one has its minus sign, as the -1 and int-minimum lines
  // below show.
  const std::string head = "Tom & Jerry\r\n 2147483647 \r\n\x80uro\r\n 1500 \r\n";
  EXPECT_EQ(file.substr(0, head.size()), head);
  EXPECT_NE(file.find("caf\xE9\r\n-1 \r\nMin\r\n-2147483648 \r\n"), std::string::npos);

  // Loading turns the single-byte names back into the same UTF-8 strings, with the empty and
  // space-padded names untrimmed.
  const HighScoreList back = LoadHighScores(folder.AppPath());
  EXPECT_EQ(back.names, list.names);
  EXPECT_EQ(back.values, list.values);

  // Saving again what was read leaves the file as it was.
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), back));
  EXPECT_EQ(folder.Read("scores.dat"), file);
}

// A score line is read by its leading number, rounded half to even.
TEST(HighScores, ScoreLinesAreReadByTheirLeadingNumber) {
  struct Case {
    std::string line;
    int value;
  };
  // Reading skips leading blanks, then takes a sign, digits, a fraction, and an exponent only if
  // the exponent has digits. So "2e+" reads 2 and "1 000" reads 1. Halves round to even (2.5 gives
  // 2, 3.5 gives 4), values beyond int clamp to its limits, and text without digits reads 0.
  const Case cases[] = {
      {" 1500 ", 1500},
      {"1500", 1500},
      {"   -7 ", -7},
      {"+8", 8},
      {"12abc", 12},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"0.5", 0},
      {"2.51", 3},
      {".5", 0},
      {"5.", 5},
      {"1e3", 1000},
      {"1.5E1", 15},
      {"1e", 1},
      {"2e+", 2},
      {"1e-1", 0},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"-", 0},
      {".", 0},
      {"1 000", 1},
      {"99999999999", std::numeric_limits<int>::max()},
      {"-99999999999", std::numeric_limits<int>::min()},
      {"1e400", std::numeric_limits<int>::max()},
      {"-1e400", std::numeric_limits<int>::min()},
      {"1e-400", 0},
      {std::string(400, '9'), std::numeric_limits<int>::max()},
  };
  // Each case gets a fresh folder and writes the same score line twice, once in a CR LF entry and
  // once in an LF-only entry, so both line ends must end the score line.
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("scores.dat", "Anna\r\n" + c.line + "\r\nBob\n" + c.line + "\n");
    const HighScoreList list = LoadHighScores(folder.AppPath());
    EXPECT_EQ(list.values[0], c.value) << '"' << c.line << '"';
    EXPECT_EQ(list.values[1], c.value) << '"' << c.line << "\" after LF";
    // Reading Bob as the second name shows that the score line did not swallow the line after it.
    EXPECT_EQ(list.names[1], "Bob");
  }
}

// A file that ends after a name leaves that entry's score at 0 and every later entry empty.
TEST(HighScores, ShortFileLeavesTheRestEmpty) {
  TempFolder folder;
  folder.Write("scores.dat", "Anna\r\n 300 \r\nBob");
  const HighScoreList list = LoadHighScores(folder.AppPath());
  EXPECT_EQ(list.names[0], "Anna");
  EXPECT_EQ(list.values[0], 300);
  EXPECT_EQ(list.names[1], "Bob");
  EXPECT_EQ(list.values[1], 0);
  for (std::size_t i = 2; i < 10; ++i) {
    EXPECT_EQ(list.names[i], "");
    EXPECT_EQ(list.values[i], 0);
  }
}

// A list that cannot be written leaves the file as it was and says so.
TEST(HighScores, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  HighScoreList list = ListOf({5});
  list.names[0] = "two\r\nlines";  // a line break in a name cannot shift the ranks
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), list));
  // The CR and the LF are each written as a space, so the name reads back with two spaces. The
  // next entry's score stays 0 rather than taking a rank shifted up.
  EXPECT_EQ(LoadHighScores(folder.AppPath()).names[0], "two  lines");
  EXPECT_EQ(LoadHighScores(folder.AppPath()).values[1], 0);

  // Saving into a folder that does not exist reports failure.
  EXPECT_FALSE(SaveHighScores(folder.AppPath() + "missing/", list));
  std::filesystem::create_directory(folder.AppPath() + "blocked/");
  // A directory named scores.dat stands where the file would go, so the save must fail without
  // replacing or removing it.
  std::filesystem::create_directory(folder.AppPath() + "blocked/scores.dat");
  EXPECT_FALSE(SaveHighScores(folder.AppPath() + "blocked/", list));
  EXPECT_TRUE(std::filesystem::is_directory(folder.AppPath() + "blocked/scores.dat"));
  // The tree holds exactly these entries, so neither failed save left any other file behind.
  EXPECT_EQ(folder.AllEntries(),
            (std::vector<std::string>{"game", "game/blocked", "game/blocked/scores.dat",
                                      "game/scores.dat"}));
}

// A name is one line: a lone carriage return inside it reads as the space the game would write.
TEST(HighScores, ACarriageReturnInsideANameReadsAsASpace) {
  TempFolder folder;
  // Only the CR LF pair ends the name line, so the lone CR between Ann and Bob reads as a space.
  folder.Write("scores.dat", "Ann\rBob\r\n 7 \r\n");
  const HighScoreList list = LoadHighScores(folder.AppPath());
  EXPECT_EQ(list.names[0], "Ann Bob");
  EXPECT_EQ(list.values[0], 7);
}

// The file holds twenty lines of at most a name's length: a larger file, however large, is read
// only that far, and a name too long for the other files is stored cut, so it reads back the
// same.
TEST(HighScores, OverSizedFilesAreReadOnlyAsFarAsTheListGoes) {
  TempFolder folder;
  // The first line is one mebibyte long. Its name is cut to 255 bytes, and reading stops before
  // the score after it, so every later entry stays empty.
  folder.Write("scores.dat", std::string(1 << 20, 'A') + "\r\n 100 \r\nBob\r\n 5 \r\n");
  HighScoreList list = LoadHighScores(folder.AppPath());
  EXPECT_EQ(list.names[0], std::string(255, 'A'));
  EXPECT_EQ(list.values[0], 0) << "the lines after the first are past the list's reach";
  EXPECT_EQ(list.names[1], "");

  std::string full;
  for (int i = 0; i < 10; ++i)
    full += "P" + std::to_string(i) + "\r\n " + std::to_string(90 - i) + " \r\n";
  // Ten full entries are followed by ten mebibytes of digits. The list is complete after twenty
  // lines, so the trailing digits never reach a score.
  folder.Write("scores.dat", full + std::string(10 << 20, '9'));
  list = LoadHighScores(folder.AppPath());
  EXPECT_EQ(list.names[9], "P9");
  EXPECT_EQ(list.values[9], 81);

  // Growing the file to two gibibytes pads it with zero bytes, yet loading still reads only the
  // opening lines.
  std::filesystem::resize_file(folder.path() / "scores.dat", std::uintmax_t{2} << 30);
  EXPECT_EQ(LoadHighScores(folder.AppPath()).names[0], "P0") << "a two-gigabyte file";

  // A 300-byte name is written cut to 255 bytes, so the first CR sits at offset 255 and the name
  // loads back exactly as stored.
  list.names[0] = std::string(300, 'L');
  ASSERT_TRUE(SaveHighScores(folder.AppPath(), list));
  EXPECT_EQ(folder.Read("scores.dat").find('\r'), 255u);
  EXPECT_EQ(LoadHighScores(folder.AppPath()).names[0], std::string(255, 'L'));
}

}  // namespace
}  // namespace tumbrix
