// Finding a winning input for a level: a beam search over key choices made every few ticks,
// stepping copies of the headless runner (level_runner.h), so a tape it finds replays as found.
// States are ranked by how far the ball still has to go (route_estimate.h); states that can no
// longer win are dropped.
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

SearchResult FindWin(const LevelData& level, int difficulty, bool mirror,
                     const SearchLimits& limits, const SearchControl& control = {});

// Flags and the exit (column, row) that look out of reach from the start (route_estimate.h).
std::vector<std::pair<int, int>> OutOfReachAtStart(const LevelData& level);

// The searches tried one after the other: quick and coarse first, then finer and wider.
std::vector<SearchLimits> SearchLadder();

// Climbs the ladder until a search wins, then tries `improve` more rungs for a faster win; no
// higher than rung `rungs` when that is above 0. Reports each search on standard error when
// verbose.
SearchResult FindFastestWin(const LevelData& level, int difficulty, bool mirror, int improve,
                            int rungs, bool verbose, const SearchControl& control = {});

}  // namespace tumbrix
