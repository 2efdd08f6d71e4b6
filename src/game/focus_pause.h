// Play held while the main window has lost the focus (to another program, or to the options
// window opened beside the game): as a pause, but free, and over as soon as the focus is back.
#pragma once

#include "game/context.h"

namespace tumbrix {

// The main window became the active window (true) or stopped being it (false). Only a game in
// play is held; the game's own windows over the frozen game take the focus without holding it.
void MainWindowActivated(GameContext& ctx, bool active);

// Called by the play loop while FocusPaused is set: freezes the frame with the pause caption,
// stops the game timer and pumps messages until the focus is back or the program closes. No
// level time is taken for it.
void HoldWhileUnfocused(GameContext& ctx);

}  // namespace tumbrix
