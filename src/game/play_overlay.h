// What is drawn over a level beyond the game itself: the ghost ball of a run being raced, and a
// caption line (whose run is watched, or "DEMO"). Painting reads it; the game never does.
#pragma once

#include <string>

namespace tumbrix {

struct PlayOverlay {
  bool ghostShown = false;
  int ghostX = 0, ghostY = 0;  // the ghost ball's centre, board units
  int ghostFrame = 1;
  std::string caption;  // UTF-8, empty for none
};

// What the keys ask of a run being watched; the watcher reads and clears it between ticks.
struct WatchControls {
  int speed = 1;  // ticks a tick's time: 1, 2 or 4
  bool paused = false;
  int steps = 0;  // ticks to play while paused
  bool restart = false;
  bool leave = false;
  bool demo = false;  // the title's demo: any key ends it
};

}  // namespace tumbrix
