#include "files/player_names.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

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
  const Case cases[] = {
      {"default names are never stored", "", {"Player 1", "Speler 2"}, "",
       {"Player 1", "Speler 2"}},
      {"the default test is exact", "", {"player 1"}, "player 1\r\n", {"player 1"}},
      {"the default test comes before trimming", "", {" Player 1"}, "Player 1\r\n",
       {"Player 1"}},
      {"letter case and surrounding spaces do not make a new name", "Anna\r\n",
       {"ANNA ", "  anna"}, "Anna\r\n", {"ANNA", "anna"}},
      {"an empty name is stored once", "", {"", "   "}, "\r\n", {"", ""}},
      {"two players with the same new name", "", {"Bob", "Bob"}, "Bob\r\n", {"Bob", "Bob"}},
      {"Latin-1 letters compare without case", "",
       {"Zo\xC3\xAB", "ZO\xC3\x8B"}, "Zo\xEB\r\n", {"Zo\xC3\xAB", "ZO\xC3\x8B"}},
      {"a name of another code page is stored with question marks", "",
       {"Jan \xE2\x98\x83"}, "Jan ?\r\n", {"Jan \xE2\x98\x83"}},
      {"a hand-edited file without a last line end", "Bob", {"Ann"}, "Bob\r\nAnn\r\n", {"Ann"}},
      {"lines ending in LF only", "Bob\nAnn\n", {"ann", "Cy"}, "Bob\nAnn\nCy\r\n",
       {"ann", "Cy"}},
      {"a name with a line break is not stored", "", {"Eve\r\nMallory"}, "",
       {"Eve\r\nMallory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (!c.fileBefore.empty()) folder.Write("Namen.dat", c.fileBefore);
    std::vector<std::string> held = c.names;
    for (std::string& name : held) AddPlayerName(folder.AppPath(), name);
    EXPECT_EQ(folder.Read("Namen.dat"), c.fileAfter);
    EXPECT_EQ(held, c.trimmed);
  }
}

TEST(PlayerNames, ReadsTrimmedNamesWithoutBlankLines) {
  TempFolder folder;
  folder.Write("Namen.dat", "\r\n  Anna  \r\n   \r\nTom & Jerry\r\n\r\nZo\xEB\nlast");
  EXPECT_EQ(ReadPlayerNames(folder.AppPath()),
            (std::vector<std::string>{"Anna", "Tom & Jerry", "Zo\xC3\xAB", "last"}));
}

}  // namespace
}  // namespace tumbrix
