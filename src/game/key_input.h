// What the keys and clicks of the main window do: the steering keys write the input flags the
// play loop reads; the character keys reach the game's windows and commands.
#pragma once

#include "game/context.h"

namespace tumbrix {

// Held down (again, while it repeats) and let go; they work whether or not a game runs.
void SteeringKeyDown(GameState& state, SteeringKey key);
void SteeringKeyUp(GameState& state, SteeringKey key);

constexpr int kCharEnter = 13;
constexpr int kCharEscape = 27;

// A character typed on the main window (Enter is 13, Escape 27; the Pause key comes as "p"
// and F1 as "h"). Ignored while starting up. In a game: Enter the information, Escape gives
// up, "p" pauses; otherwise those and every key without a meaning open the menu. "c"/"m"
// credits, "h" help and "o" options work in both.
void KeyPress(GameContext& ctx, int character);

// A click on the title screen opens the menu.
void TitleClick(GameContext& ctx);

}  // namespace tumbrix
