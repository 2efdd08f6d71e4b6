// Modal windows over the game: the board frozen behind them, the game timer held while they
// are open, and no key left held when they close.
#pragma once

#include <functional>

#include "game/context.h"

namespace tumbrix {

// true freezes the current frame (drawing one more frame, which moves every animation on by
// one step); false releases it. Does nothing while the program is closing.
void FreezeFrame(GameContext& ctx, bool freeze);

// The dialog opener: save and stop the game timer, freeze the frame and repaint, run show
// (which shows the window modally), release the frame, clear the input flags, give the timer
// back its saved state.
void ShowOverFrozenGame(GameContext& ctx, const std::function<void()>& show);

}  // namespace tumbrix
