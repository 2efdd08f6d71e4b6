// Watching a recorded run on the window: the level as the run was played, its keys from the
// tape, paced like play at 1x, 2x or 4x, with pause, a step while paused, back to the start and
// Escape to leave; a caption says whose run, which level and how long. Watching writes no file
// and changes no best time, score or level reached. The title's demo is a watched run too.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/context.h"
#include "game/tape.h"

namespace tumbrix {

// A run to watch: the level file's bytes (already checked against the run), its number, and
// the caption line.
struct RunToWatch {
  std::span<const unsigned char> levelFile;
  int level = 0;
  Tape run;
  std::string caption;
};

// Plays the run on the window until it ends (then its last frame stays a moment), Escape, or
// the program closes. The game's own state is kept and put back: watching from within a game
// leaves its level as it was. True when it played to its end, false when it was left.
bool WatchRun(GameContext& ctx, const RunToWatch& watch);

// A key typed while a run is watched (Escape 27): true when the watcher took it. Space and "p"
// pause, "1" "2" "4" choose the speed, "n" steps a tick while paused, "r" goes back to the start,
// Escape leaves. In the demo every key leaves and does nothing else.
bool WatchKey(GameState& state, int character);

// The caption for a run: its player, level and time.
std::string RunCaption(const Tape& run, int level, Language language);

// The best run of a level of the set being played, for its intro: the record run, else the
// player's own best, at the difficulty being played. The level file's bytes go to levelFile.
// Nothing when the set keeps none, or the level has changed since.
std::optional<Tape> BestRunOfLevel(GameContext& ctx, int level, std::string& levelFile);

// The replay window, from the menu: every run of every level set, then the chosen one watched.
void ShowReplays(GameContext& ctx);

}  // namespace tumbrix
