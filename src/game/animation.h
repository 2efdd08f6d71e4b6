// The animation state that each drawn frame moves on: tile frame counters, the dying ball's
// explosion, the exit count, cells being blown away, and the ball's roll.
#pragma once

#include "game/level_play.h"
#include "game/ports.h"

namespace tumbrix {

// One frame on: past the set's last frame the counter starts again at 1.
void NextFrame(int& counter, int frames);

// The frame counters of every tile set; the explosion while dying; ExitTicks while exiting.
void AdvanceAnimations(LevelPlay& play);
// Every interior cell with code 1..31 shows its next explosion frame; past the last it is empty.
void AdvanceBlastCells(LevelPlay& play);

// One frame: counters on, the frame painted (when there is a screen), then the blast cells on,
// so the painter sees each blast cell's code before it counts on.
void DrawFrame(LevelPlay& play, Screen* screen);

// The ball's rolling frame from its horizontal speed: a full turn per 314 board units.
void RollBall(LevelPlay& play);

}  // namespace tumbrix
