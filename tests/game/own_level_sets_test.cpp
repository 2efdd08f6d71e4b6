// Own level sets: a set's name cannot leave its folder, a saved level comes back with its proof,
// and at start every source is compiled again, a broken one reported with where it broke and
// left out, never written over, and its stale level file removed so it cannot be played.
#include "game/own_level_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "../support/winnable_level.h"
#include "game/level_search.h"

namespace tumbrix {
namespace {

using tumbrix::testing::TempFolder;
using tumbrix::testing::WinnableLevel;

TEST(OwnSetNames, RefuseWhatWouldLeaveTheFolderAndMakeTheRestSafe) {
  struct Case {
    std::string name;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"Mijn levels", "Mijn levels"},
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {"...", std::nullopt},
      {"a/b", std::nullopt},
      {"../up", std::nullopt},
      {"a\\b", std::nullopt},
      {"what?*", "what__"},
      {"tab\there", "tab_here"},
      {std::string(100, 'x'), std::string(64, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(OwnSetFolderName(c.name), c.folder) << c.name;
  EXPECT_EQ(OwnSetFolder("/data/", "../x"), "");
  EXPECT_EQ(OwnSetFolder("/data/", "Set"), "/data/eigen/Set/");
}

TEST(OwnLevelSets, ASavedLevelComesBackWithItsProofAndItsLevelFile) {
  TempFolder folder;
  const std::string data = folder.AppPath();
  EditedLevel level = WinnableLevel();
  level.source.hint = "Rol naar rechts";
  const auto bytes = CompiledLevel(level.source);
  ASSERT_TRUE(bytes);
  const SearchResult proof = Prove(ReadLevel(*bytes, false), SearchedPlay{});
  ASSERT_TRUE(proof.tape);
  level.proof = proof.tape;
  ASSERT_TRUE(SaveOwnLevel(data, "Eerste set", 1, level));
  EXPECT_EQ(folder.Read("eigen/Eerste set/s1.bal"), std::string(bytes->begin(), bytes->end()));

  SourceError error;
  const auto back = LoadOwnLevel(OwnSetFolder(data, "Eerste set"), 1, error);
  ASSERT_TRUE(back) << error.message;
  EXPECT_EQ(*back, level);

  // Saved again unproven, the old tape goes: it would claim a proof of another level.
  EditedLevel changed = level;
  changed.source.map[0][7] = 'l';
  changed.proof.reset();
  ASSERT_TRUE(SaveOwnLevel(data, "Eerste set", 1, changed));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "eigen/Eerste set/s1.tape"));
  // Nothing is written for a name that is not a set, or a level number past the set.
  EXPECT_FALSE(SaveOwnLevel(data, "..", 1, level));
  EXPECT_FALSE(SaveOwnLevel(data, "Eerste set", 76, level));
}

TEST(OwnLevelSets, ATapeThatNoLongerWinsIsNoProof) {
  TempFolder folder;
  EditedLevel level = WinnableLevel();
  const auto bytes = CompiledLevel(level.source);
  level.proof = Prove(ReadLevel(*bytes, false), SearchedPlay{}).tape;
  ASSERT_TRUE(level.proof);
  ASSERT_TRUE(SaveOwnLevel(folder.AppPath(), "S", 2, level));
  // Edited by hand: the way to the exit is walled off.
  std::string text = folder.Read("eigen/S/s2.txt");
  text.replace(text.find("@..............*"), 16, "@......#.......*");
  folder.Write("eigen/S/s2.txt", text);
  SourceError error;
  const auto back = LoadOwnLevel(OwnSetFolder(folder.AppPath(), "S"), 2, error);
  ASSERT_TRUE(back) << error.message;
  EXPECT_FALSE(back->proof.has_value());
}

TEST(OwnLevelSets, AtStartGoodSourcesAreCompiledAndABrokenOneIsReportedAndLeftOut) {
  TempFolder folder;
  const std::string data = folder.AppPath();
  const std::string good = FormatEditedLevel(WinnableLevel());
  // Copied in by hand: sources without level files, one broken on line 3, and a stale level
  // file beside the broken one.
  folder.Write("eigen/Hand/s1.txt", good);
  folder.Write("eigen/Hand/s3.txt", "title: Kapot\nmap:\n@.......Q.......\n");
  folder.WriteBytes("eigen/Hand/s3.bal", *CompiledLevel(WinnableLevel().source));
  folder.Write("eigen/Hand/s12.txt", good);
  folder.Write("eigen/Hand/s01.txt", good);    // not a level's name: ignored
  folder.Write("eigen/Hand/notes.txt", "hi");  // ignored
  folder.Write("eigen/Andere/s1.txt", good);

  const std::vector<OwnSet> sets = CompileOwnSets(data);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].name, "Andere");
  EXPECT_EQ(sets[1].name, "Hand");
  EXPECT_EQ(sets[1].folder, data + "eigen/Hand/");
  EXPECT_EQ(sets[1].levels, (std::vector<int>{1, 12}));
  ASSERT_EQ(sets[1].broken.size(), 1u);
  EXPECT_EQ(sets[1].broken[0].file, data + "eigen/Hand/s3.txt");
  EXPECT_EQ(sets[1].broken[0].error.line, 3);
  EXPECT_EQ(sets[1].broken[0].error.column, 9);
  // The broken source is kept as it was; its stale level file is gone.
  EXPECT_EQ(folder.Read("eigen/Hand/s3.txt"), "title: Kapot\nmap:\n@.......Q.......\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "eigen/Hand/s3.bal"));
  const auto bytes = *CompiledLevel(WinnableLevel().source);
  EXPECT_EQ(folder.Read("eigen/Hand/s12.bal"), std::string(bytes.begin(), bytes.end()));
}

TEST(OwnLevelSets, NoFolderNoSetsAndOddFilesDoNotStopTheRest) {
  TempFolder folder;
  EXPECT_TRUE(CompileOwnSets(folder.AppPath()).empty());
  folder.Write("eigen", "a file where the folder should be");
  EXPECT_TRUE(CompileOwnSets(folder.AppPath()).empty());
  std::filesystem::remove(folder.path() / "eigen");
  // A source that is a folder, and one far too large to be a source.
  std::filesystem::create_directories(folder.path() / "eigen/X/s1.txt");
  folder.Write("eigen/X/s2.txt", std::string(kMaxLevelSourceBytes + 10, '.'));
  folder.Write("eigen/X/s3.txt", FormatEditedLevel(WinnableLevel()));
  const std::vector<OwnSet> sets = CompileOwnSets(folder.AppPath());
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].levels, std::vector<int>{3});
}

}  // namespace
}  // namespace tumbrix
