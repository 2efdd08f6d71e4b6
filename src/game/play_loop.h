// Playing one loaded level at 40 ticks a second, and the two things that reach into a level
// from outside its loop: the one-second count-down and giving up.
#pragma once

#include "game/context.h"

namespace tumbrix {

// Plays the loaded level to its end; true when the ball left through the exit with every flag.
// Returns at once, with the result so far, when StopRequested is set.
bool PlayLevel(GameContext& ctx);

// One second of level time, from the game timer; the last 16 seconds are counted aloud.
void CountDown(LevelPlay& play, Sounds* sounds);

// The ball dies at once, unless it is already dying or leaving.
void GiveUp(LevelPlay& play, Sounds* sounds);

// The difficulty the current player plays at, 0 when there is none.
int CurrentDifficulty(const GameState& state, const Settings& settings);
// Whether the current player plays the levels mirrored.
bool PlayerMirror(const GameState& state, const Settings& settings);

}  // namespace tumbrix
