#include "lift_pit.h"

#include <algorithm>
#include <cstdlib>

#include "game/level_runner.h"
#include "game/physics.h"

namespace tumbrix::verifier {
namespace {

// Long enough for the lift to come down and go up again twice on any board.
constexpr int kWatchTicks = 1200;

// The highest and lowest the lift goes: its top surface, in board units.
std::pair<int, int> LiftRun(const LevelData& level, int difficulty) {
  LevelPlay play;
  SetUpPlay(play, level);
  int top = play.LiftY, bottom = play.LiftY;
  for (int t = 0; t < kWatchTicks; ++t) {
    MoveLift(play, difficulty);
    top = std::min(top, play.LiftY);
    bottom = std::max(bottom, play.LiftY);
  }
  return {top, bottom};
}

// Whether a ball in the shaft's bottom cell, with the lift at the top of its run and steered
// one way, ever leaves the cell (or dies, which ends the level).
bool BallGetsOut(const LevelData& level, int difficulty, int liftTop, int column, int row,
                 int steer) {
  LevelPlay play = StartOfPlay(level, {difficulty, 0, false}, {});
  play.BallX = kCellUnitsX * column + kCellUnitsX / 2;
  play.BallY = kCellUnitsY * row + kCellUnitsY / 2;
  play.LiftY = liftTop;
  play.LiftVY = std::abs(play.LiftVY);
  play.LiftPause = 0;
  for (int t = 0; t < kWatchTicks; ++t) {
    // steer: 0 none, 1 left, 2 right, 3 both ways in turn
    play.KeyLeft = steer == 1 || (steer == 3 && (t / 40) % 2 == 0);
    play.KeyRight = steer == 2 || (steer == 3 && (t / 40) % 2 == 1);
    if (StepTick(play, difficulty, {}) == TickResult::Ended) return true;
    if (play.Dying || play.won || ColumnOf(play.BallX) != column || RowOf(play.BallY) < row)
      return true;
  }
  return false;
}

}  // namespace

std::optional<std::pair<int, int>> LiftPit(const LevelData& level, int difficulty) {
  if (level.liftVY == 0) return std::nullopt;
  const auto [top, bottom] = LiftRun(level, difficulty);
  const int column = ColumnOf(level.liftX + kCellUnitsX / 2);
  const int home = RowOf(bottom);
  LevelPlay board;
  SetUpPlay(board, level);
  // A ball gets into the shaft from the side only in a row the lift can be above.
  bool enterable = false;
  for (int r = RowOf(top) + 1; r < home && !enterable; ++r) {
    for (int side : {-1, 1}) {
      const int code = board.Board(column + side, r);
      if (!IsSolidForBall(code) && code != kTileHazard) enterable = true;
    }
  }
  if (!enterable) return std::nullopt;
  for (int steer = 0; steer < 4; ++steer) {
    if (BallGetsOut(level, difficulty, top, column, home, steer)) return std::nullopt;
  }
  return std::pair{column, home};
}

}  // namespace tumbrix::verifier
