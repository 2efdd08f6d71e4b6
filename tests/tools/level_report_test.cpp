// The rules for time limits and the names of the level folders, as the verifier reads them.
#include "level_report.h"

#include <gtest/gtest.h>

namespace tumbrix::verifier {
namespace {

TEST(LevelReport, ProposedLimitsTakeTheFactorKeepTheMarginAndStopAt255) {
  const FolderRules easy = *RulesOf("1994");
  const FolderRules hard = *RulesOf("2004");
  const FolderRules extreme = *RulesOf("2004/Extreem");
  struct Case {
    const FolderRules& rules;
    int win, limit;
  } cases[] = {
      {easy, 4, 16},      // 4x
      {easy, 3, 13},      // 4x is 12, less than the win plus 10 s
      {easy, 70, 255},    // 4x would pass the byte
      {hard, 26, 65},     // 2.5x
      {hard, 4, 12},      // the margin of 8 s
      {extreme, 15, 27},  // 1.75x rounded up
      {extreme, 7, 13},   // 1.75x is 12.25, rounded up to 13 >= 7 + 5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProposedLimit(c.win, c.rules), c.limit) << c.rules.folder << " win " << c.win;
    EXPECT_TRUE(LimitKeepsRules(ProposedLimit(c.win, c.rules), c.win, c.rules) || c.limit == 255)
        << c.rules.folder << " win " << c.win;
  }
}

TEST(LevelReport, LimitsOutsideTheFoldersBandBreakTheRules) {
  const FolderRules easy = *RulesOf("1994");
  EXPECT_TRUE(LimitKeepsRules(30, 10, easy));
  EXPECT_TRUE(LimitKeepsRules(50, 10, easy));
  EXPECT_FALSE(LimitKeepsRules(29, 10, easy));   // under 3x
  EXPECT_FALSE(LimitKeepsRules(51, 10, easy));   // over 5x
  EXPECT_FALSE(LimitKeepsRules(120, 10, easy));  // the old, far too generous kind
  EXPECT_FALSE(LimitKeepsRules(12, 4, easy));    // 3x, but less than the win plus 10 s
  EXPECT_TRUE(LimitKeepsRules(13, 3, easy));     // a short win may go past 5x to keep the margin
  EXPECT_FALSE(LimitKeepsRules(16, 3, easy));    // past 5x by more than the margin needs
  EXPECT_FALSE(LimitKeepsRules(20, 0, easy));    // no win proven
}

TEST(LevelReport, KnowsEachFolderFromASourcePath) {
  EXPECT_EQ(FolderOfSource("content/levels/1994/s7.txt"), "1994");
  EXPECT_EQ(FolderOfSource("/x/content/levels/2004/s7.txt"), "2004");
  EXPECT_EQ(FolderOfSource("/x/content/levels/2004/Extreem/s7.txt"), "2004/Extreem");
  EXPECT_EQ(FolderOfSource("/x/levels/drafts/s7.txt"), "");
  EXPECT_EQ(RulesOf("1994")->difficulties, (std::vector<int>{1, 2}));
  EXPECT_EQ(RulesOf("2004/Extreem")->difficulties, (std::vector<int>{4}));
  EXPECT_FALSE(RulesOf("drafts").has_value());
}

TEST(LevelReport, CountsTheElementsOfABoard) {
  LevelSource level;
  level.hazard = 8;
  level.map = {"@.o.l.+.v.=.....", "################", "", "", "", "", "", "", "",
               "l.....v.+.o...*."};
  const Elements e = ElementsOf(level);
  EXPECT_EQ(e.flags, 2);
  EXPECT_EQ(e.bombs, 2);
  EXPECT_EQ(e.bricks, 2);
  EXPECT_EQ(e.hazards, 2);
  EXPECT_TRUE(e.lift);
  EXPECT_EQ(HazardName(e.hazardSet), "electricity");
  level.map = {"@..............*"};
  EXPECT_EQ(ElementsOf(level).hazardSet, 0);  // a hazard set with no deadly tile on the board
}

}  // namespace
}  // namespace tumbrix::verifier
