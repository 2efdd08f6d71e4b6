// How a level's play ended, as the play loop saw it: what the end-of-level caption says.
#pragma once

namespace tumbrix {

enum class LevelEnding {
  None,    // not played to an end (the program is closing)
  Won,     // out through the exit with every flag
  TimeUp,  // the clock reached zero
  Hazard,  // the ball touched the level's deadly tile
  GaveUp,  // the player gave up (Escape)
};

}  // namespace tumbrix
