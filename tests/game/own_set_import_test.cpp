// Importing a folder as a new own set: the good sources come over with their tapes and are
// compiled, a broken one is reported with its line and column and left out, the new set's name
// never takes an existing set's, and nothing is written anywhere but the new set's folder (the
// chosen folder least of all). A folder that gives nothing to import makes no set at all.
#include "game/own_set_import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "../support/temp_folder.h"
#include "../support/winnable_level.h"
#include "game/level_editor_session.h"
#include "game/level_search.h"

namespace tumbrix {
namespace {

using tumbrix::testing::TempFolder;
using tumbrix::testing::WinnableLevel;
namespace fs = std::filesystem;

// A Q is no cell kind: the source breaks on line 3, column 9.
const std::string kBroken = "title: Kapot\nmap:\n@.......Q.......\n";

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file below a folder with its bytes, to see what changed.
std::map<std::string, std::string> Contents(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

TEST(OwnSetImport, GoodSourcesComeOverWithTheirTapesAndABrokenOneIsReportedAndLeftOut) {
  TempFolder folder;
  const std::string data = folder.AppPath();
  // Sets of the wanted name exist already, one in another case.
  folder.Write("eigen/mijn levels/s1.txt", FormatEditedLevel(WinnableLevel()));
  folder.Write("eigen/Mijn levels 2/s1.txt", FormatEditedLevel(WinnableLevel()));
  CompileOwnSets(data);  // as the start left them
  // The chosen folder, outside the data folder: a good source with its winning tape, a broken
  // source, and files that are no level's.
  const fs::path chosen = folder.Parent() / "Mijn levels";
  const std::string good = FormatEditedLevel(WinnableLevel());
  const auto bytes = *CompiledLevel(WinnableLevel().source);
  const SearchResult proof = Prove(ReadLevel(bytes, false), SearchedPlay{});
  ASSERT_TRUE(proof.tape);
  WriteFile(chosen / "s7.txt", good);
  WriteFile(chosen / "s7.tape", FormatTapes({*proof.tape}, "found by hand"));
  WriteFile(chosen / "s4.txt", kBroken);
  WriteFile(chosen / "s4.tape", FormatTapes({*proof.tape}, ""));
  WriteFile(chosen / "notes.txt", "hi");
  WriteFile(chosen / "s07.txt", good);
  const auto before = Contents(folder.Parent());

  LevelEditorSession session(data, data, Language::English);
  std::vector<std::string> lines;
  ASSERT_TRUE(session.ImportFolder(chosen.string() + "/", lines));

  const std::string set = "eigen/Mijn levels 3/";
  EXPECT_EQ(session.setName, "Mijn levels 3");
  EXPECT_EQ(session.levelNumber, 7) << "the new set's first level is chosen for opening";
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1 level(s) imported into the new set Mijn levels 3.");
  SourceError why;
  ASSERT_FALSE(ParseEditedLevel(kBroken, why));
  EXPECT_EQ(lines[1], (chosen / "s4.txt").string() + ", line 3, column 9: " + why.message);

  // Only the new set's folder was written: its source as it was, its level, its tape.
  auto after = Contents(folder.Parent());
  EXPECT_EQ(after.at("game/" + set + "s7.txt"), good);
  EXPECT_EQ(after.at("game/" + set + "s7.bal"), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(after.at("game/" + set + "s7.tape"), before.at("Mijn levels/s7.tape"));
  for (const char* file : {"s7.txt", "s7.bal", "s7.tape"}) after.erase("game/" + set + file);
  EXPECT_EQ(after, before) << "nothing else was written, the chosen folder least of all";

  // Opened, the level comes with the tape as its proof: a run to watch.
  std::string answer;
  ASSERT_TRUE(session.OpenOwn(session.setName, session.levelNumber, answer)) << answer;
  EXPECT_EQ(session.editor.Level().proof, proof.tape);
}

TEST(OwnSetImport, AFolderThatGivesNothingToImportMakesNoSet) {
  TempFolder folder;
  const std::string data = folder.AppPath();
  const fs::path root = folder.Parent();
  fs::create_directories(root / "empty");
  WriteFile(root / "others/readme.txt", "no levels here");
  WriteFile(root / "broken/s1.txt", kBroken);
  WriteFile(root / "broken/s2.txt", "");
  WriteFile(root / "a file", "not a folder");
  fs::create_directories(root / "locked");
  WriteFile(root / "locked/s1.txt", FormatEditedLevel(WinnableLevel()));
  fs::permissions(root / "locked", fs::perms::none);
  using Outcome = ImportedSet::Outcome;
  struct Case {
    std::string folder;
    Outcome outcome;
    std::size_t broken;
  };
  std::vector<Case> cases = {
      {(root / "empty").string(), Outcome::NoSources, 0},
      {(root / "others").string(), Outcome::NoSources, 0},
      {(root / "broken").string(), Outcome::AllBroken, 2},
      {(root / "a file").string(), Outcome::Unreadable, 0},
      {(root / "missing").string(), Outcome::Unreadable, 0},
      {"", Outcome::Unreadable, 0},
  };
  // Permissions do not stop the super-user from reading.
  if (geteuid() != 0) cases.push_back({(root / "locked").string(), Outcome::Unreadable, 0});
  const auto before = Contents(root / "game");
  for (const Case& c : cases) {
    const ImportedSet imported = ImportOwnSet(data, c.folder);
    EXPECT_EQ(imported.outcome, c.outcome) << c.folder;
    EXPECT_EQ(imported.broken.size(), c.broken) << c.folder;
    EXPECT_TRUE(imported.levels.empty()) << c.folder;
  }
  EXPECT_FALSE(fs::exists(root / "game/eigen")) << "no set, not even an empty one";
  EXPECT_EQ(Contents(root / "game"), before);
  fs::permissions(root / "locked", fs::perms::owner_all);
  // The broken sources say where they broke.
  const ImportedSet broken = ImportOwnSet(data, (root / "broken").string());
  ASSERT_EQ(broken.broken.size(), 2u);
  EXPECT_EQ(broken.broken[0].file, (root / "broken/s1.txt").string());
  EXPECT_EQ(broken.broken[0].error.line, 3);
  EXPECT_EQ(broken.broken[0].error.column, 9);
}

TEST(OwnSetImport, TheNewSetsNameIsSafeAndTakesNoExistingSetsName) {
  TempFolder folder;
  const std::string data = folder.AppPath();
  const std::string x64(64, 'x');
  struct Case {
    std::string wanted;
    std::vector<std::string> existing;
    std::string name;
  };
  const Case cases[] = {
      {"Levels", {}, "Levels"},
      {"Levels", {"levels"}, "Levels 2"},
      {"Levels", {"Levels", "LEVELS 2", "Levels 4"}, "Levels 3"},
      {"what?*", {}, "what__"},
      {"", {}, "Import"},
      {"..", {"Import"}, "Import 2"},
      {x64, {x64}, std::string(62, 'x') + " 2"},
      // A cut never splits a character: 63 bytes and a two-byte e-acute.
      {std::string(63, 'a') + "\xC3\xA9", {std::string(63, 'a')}, std::string(62, 'a') + " 2"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder.path() / "eigen");
    for (const std::string& set : c.existing) fs::create_directories(folder.path() / "eigen" / set);
    EXPECT_EQ(FreeOwnSetName(data, c.wanted), c.name) << c.wanted;
  }
}

}  // namespace
}  // namespace tumbrix
