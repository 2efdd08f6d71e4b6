// What a level folder holds, level by level: the elements each board uses, the fastest win its
// solution tapes prove, its time limit against that win, and the folder's rules for limits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level_source.h"
#include "game/tape.h"
#include "game/time_limit_rules.h"

namespace tumbrix::verifier {

// A level folder, the difficulties that play it, and how generous its limits are
// (game/time_limit_rules.h).
struct FolderRules : TimeLimitRules {
  std::string folder;             // "1994", "2004", "2004/Extreem"
  std::vector<int> difficulties;  // the difficulties that play it
};

// The rules of a level folder named relative to the level sources; nothing for another folder.
std::optional<FolderRules> RulesOf(const std::string& folder);
// The folder of a level source path ("content/levels/2004/Extreem/s3.txt" -> "2004/Extreem").
std::string FolderOfSource(const std::string& sourcePath);

// The elements a board uses.
struct Elements {
  int flags = 0, bombs = 0, bricks = 0, hazards = 0;
  bool lift = false;
  int hazardSet = 0;  // the hazard picture set when the board has a deadly tile, else 0
};
Elements ElementsOf(const LevelSource& level);
// "water", "fire", "electricity", "laser", or "" for another set.
std::string HazardName(int pictureSet);

// How many of the 160 cells of two boards differ in their build: solid and breakable walls,
// deadly tiles, the lift and the exit (flags, bombs and the ball's start are left out), the
// smaller of plain and mirrored. Boards closer than kNearTwinCells are near-twins.
int BuildDifference(const LevelSource& a, const LevelSource& b);
constexpr int kNearTwinCells = 20;

struct LevelFacts {
  int number = 0;
  std::string source;  // path of the level source
  LevelSource level;
  Elements elements;
  // The fastest win at the difficulty that plays with the file's limit, in the seconds the game
  // records, on the slower side (plain or mirrored) and start: each side's own tapes and the
  // other side's routes played mirrored count. 0 when no tape wins there.
  int fastestWin = 0;
  int slowestTape = 0;  // the slowest of the tapes' own wins there
  bool allTapesWin =
      false;            // every tape wins, and every difficulty of the folder is proven both ways
  std::string problem;  // why not, for the report
};

// Reads a level source and its tapes and replays them.
LevelFacts FactsOf(const std::string& sourcePath, int number, const FolderRules& rules);
// Every level sN.txt of a folder, by number.
std::vector<LevelFacts> FactsOfFolder(const std::string& folderPath, const FolderRules& rules);

// The limit proposed for a win of this many seconds: factor times the win, at least the margin
// more than it, at most 255.
int ProposedLimit(int fastestWin, const FolderRules& rules);
// Whether a limit keeps the folder's rules for that win.
bool LimitKeepsRules(int limit, int fastestWin, const FolderRules& rules);

// The folder's element counts and the climb of its fastest wins.
struct FolderSummary {
  int levels = 0;
  int water = 0, fire = 0, electricity = 0, laser = 0;  // levels with that deadly tile
  int bombs = 0, lifts = 0;                             // levels with bombs, with a lift
  double medianFirst = 0, medianLast = 0;               // fastest wins of levels 1..15, 61..75
};
FolderSummary Summarise(const std::vector<LevelFacts>& levels);

// The report as a text table.
std::string ReportTable(const std::vector<LevelFacts>& levels, const FolderRules& rules);

// Reads a whole text file; empty when it cannot be read.
std::string ReadText(const std::string& path);
// "s7.tape" beside "s7.txt".
std::string TapePath(const std::string& sourcePath);

}  // namespace tumbrix::verifier
