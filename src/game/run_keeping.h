// What a game does with the run of each level it plays: the last run of the player, the run
// that set the player's best time and the run that set the best time of all, in the level
// set's runs folder.
#pragma once

#include <optional>

#include "game/context.h"
#include "game/tape.h"

namespace tumbrix {

// The recorded run as a tape, ended as given (the tick that ended the level counts as well);
// empty when it would not replay exactly.
std::optional<Tape> RecordedTape(const RunRecorder& recorder, bool won, int secondsUsed);

// Keeps the run of the level just played by the current player. Called before the level's
// time is recorded: a win that beats the best times so far keeps its run as the best (and the
// record). Nothing is kept while the program closes, for a player without a name that can be a
// file name, or for a run that would not replay exactly.
void KeepRun(GameContext& ctx, int level, bool won);

}  // namespace tumbrix
