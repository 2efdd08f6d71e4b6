// The level editor from the title screen: the editor window, and the test play of its level in
// the real play loop or the watching of its winning run, back and forth until the window is
// closed; and the own level sets compiled at start.
#pragma once

#include <span>

#include "game/context.h"

namespace tumbrix {

// Opens the level editor (offering a recovery copy left by an editor that did not close) and
// plays its level, or shows its winning run, whenever the window asks, returning to it as it
// was.
void RunLevelEditor(GameContext& ctx);

// Plays a level's bytes once in the play loop as the current game does, at the difficulty and
// mirroring given (the player's own settings are left as they were); true when it was won.
bool PlayEditedLevel(GameContext& ctx, std::span<const unsigned char> level, int difficulty,
                     bool mirror);

// Compiles every own set's sources; a broken one is reported on standard error with its line
// and column and left out.
void CompileOwnSetsAtStart(GameContext& ctx);

}  // namespace tumbrix
