// The title's demo: after a while without a key or a click on the title, the shipped levels of
// the first set play by themselves from their solution tapes, one after the other, with "DEMO"
// over them, until a key or a click ends it; the title then returns. It writes no file.
#pragma once

#include "game/context.h"

namespace tumbrix {

// How long the title waits for a key or a click before the demo starts.
constexpr int kTitleDemoIdleMs = 20000;

// Plays the demo from the level given (1..75) until a key or a click; returns the level to
// start the next demo with. Nothing when no shipped level with a tape is found.
int RunTitleDemo(GameContext& ctx, int firstLevel);

}  // namespace tumbrix
