// Finding a winning input for a level: a beam search over key choices made every few ticks,
// stepping copies of the headless runner (level_runner.h), so a tape it finds replays as found.
// States are ranked by how far the ball still has to go (route_estimate.h); states that can no
// longer win are dropped.
//
// One search, used two ways: Prove answers quickly whether a level can be won at all (the level
// editor asks it from a worker thread), FindFastestWin spends minutes on the fastest win it can
// find (the level verifier, offline).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "game/level_loader.h"
#include "game/tape.h"

namespace tumbrix {

struct SearchLimits {
  int ticksPerChoice = 4;        // keys change only every this many ticks
  int maxTicks = 9800;           // 255 seconds of play on the game's clock
  std::size_t beamWidth = 2000;  // states kept after each choice
  int perCell = 24;              // of those, at most this many in one cell with the same board
  // Give up when the best state has come no closer to a win for this many ticks (0: never): a
  // narrow beam that has lost the way is cheaper to drop than to follow to the end.
  int giveUpAfter = 0;
};

struct SearchResult {
  std::optional<Tape> tape;  // the fastest win found, if any
  int ticks = 0;             // ticks until the ball entered the exit
  std::size_t statesSeen = 0;
};

// What the caller of a long search can do while it runs on a thread of its own: stop it (it
// then answers with what it found so far), and hear how far it has come (0..1, rising).
struct SearchControl {
  const std::atomic<bool>* cancel = nullptr;
  std::function<void(double done)> progress;
  bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
};

// How a level is played for a search: the difficulty, mirroring, and what its start took over
// from the level before (the lift's rest at difficulties 1 and 2).
struct SearchedPlay {
  int difficulty = 2;
  bool mirror = false;
  CarriedOver start;
};

// One beam search from the level's start.
SearchResult FindWin(const LevelData& level, const SearchedPlay& play, const SearchLimits& limits,
                     const SearchControl& control = {});
inline SearchResult FindWin(const LevelData& level, int difficulty, bool mirror,
                            const SearchLimits& limits, const SearchControl& control = {}) {
  return FindWin(level, {difficulty, mirror, {}}, limits, control);
}

// Any win, soon: small beams first, wider ones only when they find nothing. The answer for a
// level editor's "can this be won?". Progress rises to 1; a cancelled proof answers what it has.
SearchResult Prove(const LevelData& level, const SearchedPlay& play,
                   const SearchControl& control = {});

// Flags and the exit (column, row) that look out of reach from the start (route_estimate.h).
std::vector<std::pair<int, int>> OutOfReachAtStart(const LevelData& level);

// The searches tried one after the other for a first win: quick and coarse first, then finer
// and wider.
std::vector<SearchLimits> SearchLadder();

struct FastestWinOptions {
  int improve = 1;        // ladder rungs tried after the first win
  int rungs = 0;          // no higher than this rung when above 0
  int rounds = 6;         // at most this many rounds of restarts along the best win (0: none)
  int points = 8;         // points along each run to search from
  std::size_t width = 0;  // their beam width; 0: by the length of the win
  bool fine = true;       // also search from each point with keys changing every 2 ticks
  bool verbose = false;   // each search reported on standard error
  // Other runs to restart from: a stored tape, or the mirrored board's win mirrored back
  // (MirroredRoute). They need not win on this board; the search starts from points of their
  // way while the ball is alive.
  std::vector<Tape> guides;
};

// Climbs the ladder until a search wins and tries `improve` more rungs (no climb when a guide
// wins already), then shortens the best
// win: a shorter way on from any point of a run is a shorter run, so it searches again from
// points along the best win and along the guides, with the win's time as the bound, and repeats
// from each better win found. Long wins get wider searches.
SearchResult FindFastestWin(const LevelData& level, const SearchedPlay& play,
                            const FastestWinOptions& options, const SearchControl& control = {});

// The same key changes with left and right swapped, for the mirrored board.
Tape MirroredRoute(const Tape& tape);

// The tick of play in which the tape's ball enters the exit with every flag (as SearchResult's
// ticks), or 0 when it does not win.
int WinningTick(const LevelData& level, const Tape& tape);

}  // namespace tumbrix
