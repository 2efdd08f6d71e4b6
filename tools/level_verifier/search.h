// Finding a winning input for a level: a breadth-first search over key choices made every few
// ticks, stepping the game's own tick with the same clock, key timing and count-down as the
// headless replay, so a tape it finds replays as found.
#pragma once

#include <optional>

#include "game/level_loader.h"
#include "support/solution_tape.h"

namespace tumbrix::verifier {

struct SearchLimits {
  int ticksPerChoice = 4;       // keys change only every this many ticks
  int maxTicks = 12000;         // five minutes of play
  std::size_t maxStates = 20'000'000;
  std::size_t beamWidth = 4000;  // states kept after each choice
  int perCell = 40;              // of those, at most this many in one cell with the same flags
};

struct SearchResult {
  std::optional<testing::SolutionTape> tape;  // the fastest win found, if any
  std::size_t statesSeen = 0;
};

SearchResult FindWin(const LevelData& level, int difficulty, bool mirror, const SearchLimits& limits);

}  // namespace tumbrix::verifier
