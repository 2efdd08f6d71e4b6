// The search's reading of a board: the ball rises only on the lift, passes a breakable wall
// only with a bomb, and a state from which a flag or the exit is out of reach counts as lost.
#include "game/route_estimate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level_loader.h"
#include "support/scripted_play.h"

namespace tumbrix {
namespace {

// The board of a map in the level sources' notation, as a level's play holds it.
Cells Board(const std::vector<std::string>& rows) {
  LevelPlay play;
  SetUpPlay(play, ReadLevel(CompileLevel(testing::MapSource(rows)), false));
  return play.cells;
}

// The ball resting in cell (c, r).
int X(int c) { return 100 * c + 50; }
int Y(int r) { return 120 * r + 70; }

TEST(RouteEstimate, AFlagAboveTheBallIsOutOfReachWithoutALiftAndWithinReachWithOne) {
  const std::vector<std::string> rows = {"..l.............", "################", "................",
                                         "................", "................", "................",
                                         "................", "................", "@.....*.........",
                                         "################"};
  RouteEstimate noLift(0, 0);
  EXPECT_EQ(noLift.CostToWin(Board(rows), X(1), Y(9), 0, 0), kUnreachable);
  ASSERT_EQ(noLift.OutOfReach(Board(rows), X(1), Y(9), 0).size(), 1u);

  std::vector<std::string> withShaft = rows;
  withShaft[1][3] = '.';  // a shaft in column 4 with the lift at its foot
  withShaft[9][3] = '.';
  RouteEstimate lift(4, 10);
  EXPECT_LT(lift.CostToWin(Board(withShaft), X(1), Y(9), 0, 0), kUnreachable);
  EXPECT_TRUE(lift.OutOfReach(Board(withShaft), X(1), Y(9), 0).empty());
}

TEST(RouteEstimate, ABreakableWallNeedsABombOnTheBoardOrCarried) {
  const std::vector<std::string> walled = {
      "................", "................", "................", "................",
      "................", "................", "................", "................",
      "@......+...l..*.", "################"};
  RouteEstimate route(0, 0);
  EXPECT_EQ(route.CostToWin(Board(walled), X(1), Y(9), 0, 0), kUnreachable);
  EXPECT_LT(route.CostToWin(Board(walled), X(1), Y(9), 0, 1), kUnreachable);  // one carried

  std::vector<std::string> withBomb = walled;
  withBomb[8][3] = 'o';  // one lying on the way
  EXPECT_LT(route.CostToWin(Board(withBomb), X(1), Y(9), 0, 0), kUnreachable);
}

TEST(RouteEstimate, TheDeadlyTileBarsTheWayAndNearerToTheWinCostsLess) {
  const std::vector<std::string> rows = {"................", "................", "................",
                                         "................", "................", "................",
                                         "................", "................", "@..l....l...v.*.",
                                         "################"};
  RouteEstimate route(0, 0);
  const Cells cells = Board(rows);
  EXPECT_EQ(route.CostToWin(cells, X(1), Y(9), 0, 0), kUnreachable);  // the exit is past it
  std::vector<std::string> open = rows;
  open[8][12] = '.';
  const Cells free = Board(open);
  EXPECT_LT(route.CostToWin(free, X(5), Y(9), 0, 0), route.CostToWin(free, X(2), Y(9), 0, 0));
  // Past both flags without them is further from a win than before them, as they are behind.
  EXPECT_GT(route.CostToWin(free, X(14), Y(9), 0, 0), route.CostToWin(free, X(9), Y(9), 0, 0));
}

TEST(RouteEstimate, ALiftHeldDownByABreakableWallRisesOnceABombCanClearIt) {
  std::vector<std::string> rows = {"l...............", "##.#############", "................",
                                   "................", "..+.............", "................",
                                   "................", "................", "@.........*.....",
                                   "################"};
  rows[9][2] = '.';  // the lift's foot in column 3
  RouteEstimate route(3, 10);
  EXPECT_EQ(route.CostToWin(Board(rows), X(1), Y(9), 0, 0), kUnreachable);
  EXPECT_LT(route.CostToWin(Board(rows), X(1), Y(9), 0, 1), kUnreachable);
}

}  // namespace
}  // namespace tumbrix
