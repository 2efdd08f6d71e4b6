// The ghost ball: a recorded run played beside the player's, tick for tick, on its own copy of
// the level. It touches nothing of the real play; only its position is drawn, under the ball.
#pragma once

#include <span>
#include <vector>

#include "game/context.h"
#include "game/level_runner.h"
#include "game/tape.h"

namespace tumbrix {

class GhostBall {
 public:
  GhostBall(std::span<const unsigned char> levelFile, const Tape& run);
  // One tick of the run, then its key changes for the next; the overlay shows where it is.
  // Once the run has ended the ghost is no longer shown.
  void Step(PlayOverlay& overlay);

 private:
  LevelRunner runner_;
  std::vector<KeyChange> changes_;
  std::size_t next_ = 0;
};

// Sets up the ghost for the current player's coming level, or none: in "Improve yourself" the
// player's best run, in "Improve record" the record run, in the other game types (when the
// extra option asks for it) the player's best run or else the record. Only a run of the same
// level file, difficulty and mirroring is raced.
void ChooseGhost(GameContext& ctx, int level);

}  // namespace tumbrix
