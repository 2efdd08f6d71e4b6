// Getting a level ready to play: its file, its music, the board surface and its counts.
#pragma once

#include <string>

#include "game/context.h"

namespace tumbrix {

// The tune of a level: AppPath + "muziek/" + the first name, in byte order so that every
// machine picks the same, made of the level number in three digits, any text and ".mid"
// (in any letter case). The folder itself when nothing matches.
std::string LevelMusicFile(const std::string& appPath, int level);

// Loads the current player's level file (counted as it is set up), starts its music and builds
// the board surface. False when the level file is missing: its name goes to standard error
// and nothing else is done.
bool PrepareLevel(GameContext& ctx, int level);

}  // namespace tumbrix
