// The shipped level folders as a whole: no board repeats another or its mirror image, every
// source says its idea and has a title, every time limit keeps its folder's rules against the
// fastest win its tapes prove, and a full folder puts every element into play often enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "level_report.h"

namespace tumbrix::verifier {
namespace {

namespace fs = std::filesystem;

struct Source {
  std::string name;  // relative to the level sources, for messages
  std::string text;
  LevelSource level;
};

std::vector<Source> AllSources() {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(TUMBRIX_LEVEL_SOURCES)) {
    if (entry.path().extension() != ".txt") continue;
    Source s;
    s.name = fs::relative(entry.path(), TUMBRIX_LEVEL_SOURCES).generic_string();
    s.text = ReadText(entry.path().string());
    std::string error;
    EXPECT_TRUE(ParseLevelSource(s.text, s.level, error)) << s.name << ": " << error;
    sources.push_back(std::move(s));
  }
  std::sort(sources.begin(), sources.end(),
            [](const Source& a, const Source& b) { return a.name < b.name; });
  return sources;
}

// The board: the map with the ball's and the lift's starts, read left to right or mirrored.
std::string Board(const LevelSource& level, bool mirror) {
  std::string board;
  for (std::string row : level.map) {
    if (mirror) std::reverse(row.begin(), row.end());
    board += row + "\n";
  }
  return board;
}

TEST(LevelFolders, NoBoardRepeatsAnotherOrItsMirrorImage) {
  const std::vector<Source> sources = AllSources();
  ASSERT_GE(sources.size(), 6u);
  std::map<std::string, std::string> seen;  // board -> the source that has it
  for (const Source& s : sources) {
    const std::string plain = Board(s.level, false);
    const auto it = seen.find(plain);
    EXPECT_TRUE(it == seen.end()) << s.name << " repeats the board of " << it->second;
    const auto mirrored = seen.find(Board(s.level, true));
    EXPECT_TRUE(mirrored == seen.end()) << s.name << " is the mirror image of " << mirrored->second;
    seen.emplace(plain, s.name);
  }
}

TEST(LevelFolders, EverySourceOpensWithItsIdeaAndHasATitle) {
  for (const Source& s : AllSources()) {
    const std::string first = s.text.substr(0, s.text.find('\n'));
    EXPECT_TRUE(first.starts_with("; ") && first.size() > 20)
        << s.name << " opens with '" << first << "'";
    EXPECT_FALSE(s.level.title.empty()) << s.name;
  }
}

TEST(LevelFolders, EveryLimitKeepsItsFoldersRulesAgainstTheFastestWin) {
  int checked = 0;
  for (const char* folder : {"1994", "2004", "2004/Extreem"}) {
    const FolderRules rules = *RulesOf(folder);
    for (const LevelFacts& f :
         FactsOfFolder(std::string(TUMBRIX_LEVEL_SOURCES) + "/" + folder, rules)) {
      SCOPED_TRACE(std::string(folder) + "/s" + std::to_string(f.number));
      ASSERT_GT(f.fastestWin, 0) << f.problem;
      EXPECT_TRUE(LimitKeepsRules(f.level.time, f.fastestWin, rules))
          << "limit " << f.level.time << " s for a win in " << f.fastestWin << " s; "
          << ProposedLimit(f.fastestWin, rules) << " s would keep the rules";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// What a full folder of 75 levels must put into play. The folders still being filled are held
// to it once they hold all 75.
TEST(LevelFolders, AFullFolderUsesEveryHazardBombsAndTheLiftAndGrowsHarder) {
  int full = 0;
  for (const char* folder : {"1994", "2004", "2004/Extreem"}) {
    const FolderRules rules = *RulesOf(folder);
    const std::vector<LevelFacts> levels =
        FactsOfFolder(std::string(TUMBRIX_LEVEL_SOURCES) + "/" + folder, rules);
    if (std::string(folder) == "1994") {
      EXPECT_EQ(levels.size(), 75u);
    }
    if (levels.size() < 75) continue;
    ++full;
    SCOPED_TRACE(folder);
    const FolderSummary s = Summarise(levels);
    EXPECT_GE(s.water, 10);
    EXPECT_GE(s.fire, 10);
    EXPECT_GE(s.electricity, 10);
    EXPECT_GE(s.laser, 10);
    const int bombsAndLifts =
        std::string(folder) == "1994" ? 15 : 20;  // the hard folders use them more
    EXPECT_GE(s.bombs, bombsAndLifts);
    EXPECT_GE(s.lifts, bombsAndLifts);
    EXPECT_GE(s.medianLast, 3 * s.medianFirst)
        << "levels 1..15: " << s.medianFirst << " s, 61..75: " << s.medianLast << " s";
  }
  EXPECT_GE(full, 1);
}

}  // namespace
}  // namespace tumbrix::verifier
