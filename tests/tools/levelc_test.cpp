/*
 * Checks the level compiler end to end. A source text is parsed, compiled to bytes, read back by
 * the game's loader and applied to a GameState, which is then compared field by field. A table of
 * broken sources must each fail to parse with an error message.
 */
#include "level_source.h"

#include <gtest/gtest.h>

#include "game/level_loader.h"

namespace tumbrix {
namespace {

// Every header key appears once. The title uses accented letters and '&', and row 4 places one of
// each board element between empty cells.
const char* kSource = R"(; a small level
title: Één & twee
colour: 4
hazard: 30
flag: 9
brick: 22
wall: 61
time: 77
lift: up
map:
@...............
##############..
..............=.
.l.o.v.*.+......
................
................
................
................
................
################
)";

// What the compiler writes is what the game reads back.
TEST(LevelCompiler, CompiledLevelLoadsAsWritten) {
  LevelSource level;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(kSource, level, error)) << error;
  GameState state;
  ApplyLevel(state, ReadLevel(CompileLevel(level), false), "object2900.bmp");
  EXPECT_EQ(state.LevelTitle, "Één & twee");
  EXPECT_EQ(state.LevelColour, 0x800000u);
  EXPECT_EQ(state.HazardObject, "object30");
  EXPECT_EQ(state.FlagObject, "object09");
  EXPECT_EQ(state.BrickObject, "object22");
  EXPECT_EQ(state.WallObject, "object61");
  EXPECT_EQ(state.DeathSound, 30);
  EXPECT_EQ(state.TimeLimit, 77);
  // The ball's '@' at column 1, row 1 gives 150 and 190; the lift's '=' at column 15, row 3 gives
  // 1500 and 360, and "lift: up" gives the velocity -10.
  EXPECT_EQ(state.BallX, 150);
  EXPECT_EQ(state.BallY, 190);
  EXPECT_EQ(state.LiftX, 1500);
  EXPECT_EQ(state.LiftY, 360);
  EXPECT_EQ(state.LiftVY, -10);
  // The ten expected codes follow ".l.o.v.*.+" along row 4, with each empty cell as 32.
  const int row4[] = {32, 108, 32, 111, 32, 118, 32, 42, 32, 176};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(state.Board(i + 1, 4), row4[i]) << i;
  EXPECT_EQ(state.Board(15, 3), 32);  // the lift's start cell is empty
  EXPECT_EQ(state.Board(1, 1), 32);   // so is the ball's
}

TEST(LevelCompiler, RejectsBrokenSources) {
  struct Case {
    const char* why;
    std::string text;
  };
  // rows holds nine empty rows, so the last line of each case below is the tenth row.
  const std::string header = "title: x\nmap:\n";
  const std::string rows = std::string("................\n") + "................\n" +
                           "................\n" + "................\n" + "................\n" +
                           "................\n" + "................\n" + "................\n" +
                           "................\n";
  // Each case breaks a single rule on an otherwise valid source. The oversized case prepends
  // kMaxLevelSourceBytes comment characters, so the text passes the limit whatever follows.
  const Case cases[] = {
      {"no ball", header + rows + "................\n"},
      {"two balls", header + rows + "@..............@\n"},
      {"nine rows", header + "@...............\n" + "................\n"},
      {"short row", header + rows + "@......\n"},
      {"unknown cell", header + rows + "@.......X.......\n"},
      {"colour out of range", "colour: 16\n" + header + rows + "@...............\n"},
      {"unknown key", "speed: 3\n" + header + rows + "@...............\n"},
      {"larger than a source can be",
       std::string(kMaxLevelSourceBytes, ';') + "\n" + header + rows + "@...............\n"},
  };
  for (const Case& c : cases) {
    LevelSource level;
    std::string error;
    // Both the false return and a message are required, so a rejection without a reason also
    // fails.
    EXPECT_FALSE(ParseLevelSource(c.text, level, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

}  // namespace
}  // namespace tumbrix
