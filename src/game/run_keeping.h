// What a game does with the run of each level it plays: the last run of the player, the run
// that set the player's best time and the run that set the best time of all, in the level
// set's runs folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/run_files.h"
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

// The first of the kinds of kept run of a coming level of the game's level sets that the
// current player can race or watch: played at the difficulty being played (and, when
// sameMirror, mirrored as it is played), for the level file as it is now, whose bytes go to
// levelFile. Nothing in an own level set.
std::optional<Tape> KeptRunOfLevel(const GameContext& ctx, int level,
                                   const std::vector<RunKind>& kinds, bool sameMirror,
                                   std::string& levelFile);

}  // namespace tumbrix
