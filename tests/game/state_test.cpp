#include "game/state.h"

#include <gtest/gtest.h>

namespace tumbrix {

TEST(BoardUnits, ColumnAndRowBoundaries) {
  EXPECT_EQ(ColumnOf(199), 1);
  EXPECT_EQ(ColumnOf(200), 2);
  EXPECT_EQ(RowOf(119), 0);
  EXPECT_EQ(RowOf(120), 1);
}

// A level file may put the ball or the lift outside the grid: such cells read as solid wall
// and are never written, so nothing reaches outside the board's storage.
TEST(Board, OutsideTheGridReadsAsWallAndIgnoresWrites) {
  GameState s;
  for (auto [c, r] : {std::pair{-1, 5}, {18, 5}, {5, -1}, {5, 12}, {-100000, 100000}}) {
    EXPECT_EQ(s.play.Board(c, r), kTileWall) << c << "," << r;
    s.play.SetBoard(c, r, kTileFlag);
  }
  for (int code : s.play.cells) EXPECT_EQ(code, kTileEmpty);
  s.play.SetBoard(17, 11, kTileBomb);
  EXPECT_EQ(s.play.Board(17, 11), kTileBomb);
  EXPECT_EQ(s.play.cells.back(), kTileBomb);
}

}  // namespace tumbrix
