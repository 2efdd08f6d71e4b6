// Level files: "s<n>.bal" in the level folder of a difficulty. Reading one sets the board, the
// ball, the lift, the level header and the time limit in the game state.
#pragma once

#include <string>

#include "files/settings.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

// "1994/" for difficulty 1 and 2, "2004/" for 3, "2004/Extreem/" for 4, "" otherwise.
std::string LevelFolder(int difficulty);
// "s" + level + ".bal" behind the level folder of the difficulty.
std::string LevelPath(int difficulty, int level);

// Picture-set number 1..61 of a header pick (a, b), 0 when the pair is not in the table.
// A hazard set also chooses the level's death sound.
int SpriteNumber(GameState& state, int a, int b);

// Reads AppPath + path into the state, mirrored when asked, applies the difficulty and game
// type time rules and loads the level's sprite sets. Returns false, changing nothing, when
// the file does not exist.
bool LoadLevel(GameState& state, const Settings& settings, Sprites& sprites,
               const std::string& path, bool mirror, const std::string& background);

}  // namespace tumbrix
