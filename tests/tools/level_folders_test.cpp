// The shipped level folders as a whole: no board repeats another or its mirror image, every
// source says its idea and has a title of its own, every time limit keeps its folder's rules
// against the fastest win its tapes prove, no lift leaves a pit under it, and a full folder puts
// every element into play often enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_report.h"
#include "lift_pit.h"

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

// A title is how a player tells levels apart, in the level intro and in talk: one per level
// across the three sets, "De put" and "Put" counting as one.
TEST(LevelFolders, EveryTitleIsUniqueAcrossTheSets) {
  std::map<std::string, std::string> seen;  // title -> the source that has it
  for (const Source& s : AllSources()) {
    std::string title;
    for (char ch : s.level.title)
      title += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* article : {"de ", "het ", "een "}) {
      if (title.starts_with(article)) title.erase(0, std::string(article).size());
    }
    const auto [it, added] = seen.emplace(title, s.name);
    EXPECT_TRUE(added) << s.name << " has the title of " << it->second << ": " << s.level.title;
  }
}

// Sources by their name without ".txt", as the lists below write them.
std::string Stem(const std::string& name) { return name.substr(0, name.size() - 4); }

// Levels whose lift still leaves a pit under it: they wait for a new build of their bottom floor
// (the corridor passes the shaft on both sides, so no deadly tile fits beside the lift's cell).
// A level leaves the list when it is mended, and none may join it.
const std::set<std::string> kPitsAwaitingRebuild = {
    "1994/s74",         "2004/s10",         "2004/s26",         "2004/s32",
    "2004/s44",         "2004/s59",         "2004/s61",         "2004/s63",
    "2004/s66",         "2004/s67",         "2004/s70",         "2004/s72",
    "2004/s73",         "2004/s75",         "2004/Extreem/s25", "2004/Extreem/s26",
    "2004/Extreem/s31", "2004/Extreem/s46", "2004/Extreem/s52", "2004/Extreem/s55",
    "2004/Extreem/s61", "2004/Extreem/s73", "2004/Extreem/s74",
};

// A ball that drops into the lift's shaft while the lift is up must not wait there alive for
// the rest of the level's time: at the difficulties where the lift rests and where it does not,
// plain and mirrored.
TEST(LevelFolders, NoLiftLeavesAPitUnderIt) {
  for (const Source& s : AllSources()) {
    const std::vector<unsigned char> bytes = CompileLevel(s.level);
    bool pit = false;
    for (bool mirror : {false, true}) {
      for (int difficulty : {2, 4}) {
        const auto cell = LiftPit(ReadLevel(bytes, mirror), difficulty);
        if (!cell) continue;
        pit = true;
        EXPECT_TRUE(kPitsAwaitingRebuild.contains(Stem(s.name)))
            << s.name << (mirror ? " mirrored" : "") << ": a ball is stuck in column "
            << cell->first << ", row " << cell->second << " under the lift";
      }
    }
    if (kPitsAwaitingRebuild.contains(Stem(s.name))) {
      EXPECT_TRUE(pit) << s.name << " has no pit any more: take it off the list";
    }
  }
}

// Pairs of boards built alike that are still to be told apart: each level of a pair waits for
// a new build of its own. No pair may join the list.
const std::set<std::pair<std::string, std::string>> kNearTwinsAwaitingRebuild = {
    {"1994/s1", "1994/s4"},           {"1994/s5", "1994/s61"},
    {"1994/s5", "1994/s63"},          {"1994/s5", "1994/s47"},
    {"1994/s8", "1994/s12"},          {"1994/s24", "2004/s1"},
    {"1994/s29", "1994/s33"},         {"1994/s29", "1994/s34"},
    {"1994/s29", "2004/s12"},         {"1994/s29", "2004/s19"},
    {"1994/s29", "2004/s33"},         {"1994/s29", "2004/Extreem/s30"},
    {"1994/s33", "1994/s34"},         {"1994/s33", "2004/s19"},
    {"1994/s33", "2004/Extreem/s30"}, {"1994/s34", "1994/s35"},
    {"1994/s34", "2004/s12"},         {"1994/s34", "2004/Extreem/s30"},
    {"1994/s35", "2004/s12"},         {"1994/s35", "2004/Extreem/s30"},
    {"1994/s74", "2004/s1"},          {"2004/s12", "2004/s19"},
    {"2004/s12", "2004/s33"},         {"2004/s12", "2004/Extreem/s30"},
    {"2004/s18", "2004/Extreem/s49"}, {"2004/s32", "2004/s61"},
    {"2004/s33", "2004/Extreem/s26"}, {"2004/s36", "2004/s40"},

};

// Boards whose walls, deadly tiles, lift and exit differ in fewer than 20 cells (plain or
// mirrored) play alike, wherever their flags and bombs lie.
TEST(LevelFolders, NoTwoBoardsAreBuiltAlike) {
  const std::vector<Source> sources = AllSources();
  std::set<std::pair<std::string, std::string>> found;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    for (std::size_t j = i + 1; j < sources.size(); ++j) {
      const int cells = BuildDifference(sources[i].level, sources[j].level);
      if (cells >= kNearTwinCells) continue;
      std::pair<std::string, std::string> pair{Stem(sources[i].name), Stem(sources[j].name)};
      if (!kNearTwinsAwaitingRebuild.contains(pair)) std::swap(pair.first, pair.second);
      found.insert(pair);
      EXPECT_TRUE(kNearTwinsAwaitingRebuild.contains(pair))
          << sources[i].name << " and " << sources[j].name << " differ in only " << cells
          << " cells of their build";
    }
  }
  for (const auto& pair : kNearTwinsAwaitingRebuild) {
    EXPECT_TRUE(found.contains(pair))
        << pair.first << " and " << pair.second << " are no twins any more: take them off the list";
  }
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
