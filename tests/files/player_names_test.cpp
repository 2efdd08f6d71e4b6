/*
 * Tests the stored player names in Namen.dat. Reading trims each line, drops blank lines and
 * returns UTF-8. Adding a name appends it as a Windows-1252 line only when no stored name matches
 * it. AddPlayerName takes the caller's string and trims it in place, so each case checks both the
 * file and the names the callers hold afterwards. Oversized files check the limits of 255 bytes a
 * name and 1000 names.
 */
#include "files/player_names.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

// Without a file the list is empty, and the first stored name creates the file with a CR LF line
// end.
TEST(PlayerNames, NoFileMeansNoNamesAndTheFirstNameCreatesIt) {
  TempFolder folder;
  EXPECT_TRUE(ReadPlayerNames(folder.AppPath()).empty());
  std::string name = "Anna";
  AddPlayerName(folder.AppPath(), name);
  EXPECT_EQ(folder.Read("Namen.dat"), "Anna\r\n");
  EXPECT_EQ(ReadPlayerNames(folder.AppPath()), std::vector<std::string>{"Anna"});
}

// A sequence of confirmed names, the file it leaves and the names as the callers hold them.
TEST(PlayerNames, AppendsEachNewNameOnce) {
  struct Case {
    const char* what;
    std::string fileBefore;
    std::vector<std::string> names;
    std::string fileAfter;
    std::vector<std::string> trimmed;
  };
  // Defaults are skipped by an exact match before trimming, so " Player 1" is stored trimmed.
  // Matching ignores letter case and surrounding spaces. A name with a line break is neither
  // stored nor trimmed. A file without a final line end gets CR LF before the new line, and
  // LF-only lines are kept as they were.
  const Case cases[] = {
      {"default names are never stored",
       "",
       {"Player 1", "Speler 2"},
       "",
       {"Player 1", "Speler 2"}},
      {"the default test is exact", "", {"player 1"}, "player 1\r\n", {"player 1"}},
      {"the default test comes before trimming", "", {" Player 1"}, "Player 1\r\n", {"Player 1"}},
      {"letter case and surrounding spaces do not make a new name",
       "Anna\r\n",
       {"ANNA ", "  anna"},
       "Anna\r\n",
       {"ANNA", "anna"}},
      {"an empty name is stored once", "", {"", "   "}, "\r\n", {"", ""}},
      {"two players with the same new name", "", {"Bob", "Bob"}, "Bob\r\n", {"Bob", "Bob"}},
      {"Latin-1 letters compare without case",
       "",
       {"Zo\xC3\xAB", "ZO\xC3\x8B"},
       "Zo\xEB\r\n",
       {"Zo\xC3\xAB", "ZO\xC3\x8B"}},
      {"a name of another code page is stored with question marks",
       "",
       {"Jan \xE2\x98\x83"},
       "Jan ?\r\n",
       {"Jan \xE2\x98\x83"}},
      {"a hand-edited file without a last line end", "Bob", {"Ann"}, "Bob\r\nAnn\r\n", {"Ann"}},
      {"lines ending in LF only", "Bob\nAnn\n", {"ann", "Cy"}, "Bob\nAnn\nCy\r\n", {"ann", "Cy"}},
      {"a name with a line break is not stored", "", {"Eve\r\nMallory"}, "", {"Eve\r\nMallory"}},
      {"a name read from a line with a byte the code page leaves undefined",
       "A\x81\r\n",
       {"A\xEF\xBF\xBD", "a?"},
       "A\x81\r\n",
       {"A\xEF\xBF\xBD", "a?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // An empty fileBefore means no file at all, not an empty one.
    if (!c.fileBefore.empty()) folder.Write("Namen.dat", c.fileBefore);
    std::vector<std::string> held = c.names;
    // AddPlayerName changes each held name in place, which the trimmed column checks.
    for (std::string& name : held) AddPlayerName(folder.AppPath(), name);
    EXPECT_EQ(folder.Read("Namen.dat"), c.fileAfter);
    EXPECT_EQ(held, c.trimmed);
  }
}

TEST(PlayerNames, ReadsTrimmedNamesWithoutBlankLines) {
  TempFolder folder;
  // A lone CR inside a line reads as a space, blank and all-space lines are dropped, and the last
  // line needs no line end. The single byte in the third name comes back as two UTF-8 bytes.
  folder.Write("Namen.dat",
               "\r\n  Anna  \r\n   \r\nTom & Jerry\r\n\r\nZo\xEB\nCarriage\rreturn\nlast");
  EXPECT_EQ(
      ReadPlayerNames(folder.AppPath()),
      (std::vector<std::string>{"Anna", "Tom & Jerry", "Zo\xC3\xAB", "Carriage return", "last"}));
}

// A name is never longer than in the settings file, and the list never longer than a name box
// offers: a longer line is read cut, a longer name stored cut (and found again), and a full
// list, or a file larger than a full list, takes no more names.
TEST(PlayerNames, ALongerFileIsReadOnlyAsFarAsTheListGoes) {
  TempFolder folder;
  folder.Write("Namen.dat", std::string(300, 'n') + "\r\n");
  EXPECT_EQ(ReadPlayerNames(folder.AppPath()), std::vector<std::string>{std::string(255, 'n')});
  // The name is 254 m's, two spaces and "tail". Cut to 255 bytes it keeps one space, and trimming
  // leaves the 254 m's. The second add finds that stored name and appends nothing.
  std::string longName = std::string(254, 'm') + "  tail";
  AddPlayerName(folder.AppPath(), longName);
  AddPlayerName(folder.AppPath(), longName);
  EXPECT_EQ(folder.Read("Namen.dat"),
            std::string(300, 'n') + "\r\n" + std::string(254, 'm') + "\r\n");

  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += "Name " + std::to_string(i) + "\r\n";
  // With exactly 1000 names, and with one more line after them, reading returns 1000 names and
  // adding a new name leaves the file unchanged.
  for (const std::string& tail : {std::string("Late\r\n"), std::string()}) {
    SCOPED_TRACE(tail.empty() ? "a full list" : "a list past full");
    folder.Write("Namen.dat", thousand + tail);
    const std::vector<std::string> names = ReadPlayerNames(folder.AppPath());
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names.back(), "Name 999");
    std::string fresh = "Fresh";
    AddPlayerName(folder.AppPath(), fresh);
    EXPECT_EQ(folder.Read("Namen.dat"), thousand + tail);
  }

  // A file padded with zeros to two gibibytes still yields only the first 1000 names.
  std::filesystem::resize_file(folder.path() / "Namen.dat", std::uintmax_t{2} << 30);
  EXPECT_EQ(ReadPlayerNames(folder.AppPath()).size(), 1000u) << "a two-gigabyte file";
}

}  // namespace
}  // namespace tumbrix
