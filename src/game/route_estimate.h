// How far the ball still has to go on a board, for guiding the search. The ball rolls on floors
// and falls, but it never rises a row except on the lift (a bounce lifts it 19 units at most), and
// it passes a breakable wall only with a bomb. Read that way the board is a small graph of cells;
// its distances, in ticks, say which states are closer to a win, and cells from which some flag
// or the exit can no longer be reached at all are dead ends the search drops.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/level_play.h"

namespace tumbrix {

using Cells = decltype(LevelPlay::cells);  // column-fastest, with border

constexpr int kUnreachable = 1 << 28;

class RouteEstimate {
 public:
  // liftColumn 0: the level has no lift. liftRow: the row the lift starts in.
  RouteEstimate(int liftColumn, int liftRow);
  ~RouteEstimate();

  // Hundredths of a tick, roughly, to take every flag left on the board and then reach the exit,
  // from the ball at (x, y) moving at vx. kUnreachable when even a generous reading of the board
  // (the ball drifting anywhere sideways and down, every breakable wall open while a bomb is to
  // be had) cannot take it to every flag and the exit: nothing from there can win.
  int CostToWin(const Cells& cells, int ballX, int ballY, int ballVX, int bombsCarried);

  // The flags and the exit (as column, row) that the rolling, falling and riding reading of the
  // board cannot take the ball to from (x, y), bombs picked up on the way counted as enough: a
  // level with any is very likely a design slip.
  std::vector<std::pair<int, int>> OutOfReach(const Cells& cells, int ballX, int ballY,
                                              int bombsCarried);

  // The plans kept for boards met so far (a board is its flags, bombs and walls).
  std::size_t BoardsKnown() const { return plans_.size(); }

 private:
  struct Plan;
  const Plan& PlanFor(const Cells& cells);
  std::unique_ptr<Plan> MakePlan(const Cells& cells) const;

  int liftColumn_, liftRow_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Plan>> plans_;
};

// The board's cells as the route reads them: a cell being blown away is already empty.
std::uint64_t BoardKey(const Cells& cells);

}  // namespace tumbrix
