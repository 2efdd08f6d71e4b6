// Level files: "s<n>.bal" in the level folder of a difficulty. Reading one is pure (bytes in, a
// LevelData out); applying it sets the board, the ball, the lift and the level header in the
// game state; the time limit follows the difficulty and the game type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/settings.h"
#include "game/level_play.h"
#include "game/level_source.h"
#include "game/ports.h"
#include "game/state.h"

namespace tumbrix {

constexpr int kFieldColumns = 16;  // the playing field inside the border
constexpr int kFieldRows = 10;

// The longest level file: a title of 255 bytes and every other field.
constexpr std::size_t kMaxLevelFileBytes = 1 + 255 + 1 + 8 + kFieldColumns * kFieldRows + 5 + 4;

// The 16 background colours a level file can pick, 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kLevelPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// One level file, read. Positions are board units; cells are the tile codes of the playing
// field, letters already in lower case.
struct LevelData {
  std::string title;                    // UTF-8
  std::optional<std::uint32_t> colour;  // 0xRRGGBB; a palette index past 15 keeps the last colour
  std::array<int, 4> pictureSets{};     // hazard, flag, brick, wall: 1..61, 0 for no set
  std::array<int, kFieldColumns * kFieldRows> cells{};  // row by row from the top left
  int liftX = 0, liftY = 0, liftVY = 0;                 // all 0 without a lift
  int ballX = 0, ballY = 0;
  int timeLimit = 0;  // seconds, as stored

  int Cell(int column, int row) const {  // column 1..16, row 1..10
    return cells[static_cast<std::size_t>((row - 1) * kFieldColumns + column - 1)];
  }
};

// "1994/" for difficulty 1 and 2, "2004/" for 3, "2004/Extreem/" for 4, "" otherwise.
std::string LevelFolder(int difficulty);
// "s" + level + ".bal" behind the level folder of the difficulty.
std::string LevelPath(int difficulty, int level);
// "s" + level + ".hint" behind the level folder of the difficulty: the level's hint, beside it.
std::string LevelHintPath(int difficulty, int level);
// The hint of a level below the program folder; no hint when the file is missing or unreadable.
LevelHint LoadLevelHint(const std::string& appPath, int difficulty, int level);
// The hint lines of a level source (an own level set keeps no hint files beside its levels).
LevelHint LoadSourceHint(const std::string& sourcePath);
// Where the best times of a difficulty's level set are kept, below the data folder: the data
// folder itself for the "1994/" set (the files every earlier version kept), the set's level
// folder below it for the others ("2004/", "2004/Extreem/"), so that a time of one set is never
// taken for another's. Mirrored play shares the plain level's times.
std::string BestTimesFolder(const std::string& dataFolder, int difficulty);
// The folder the records of the level set being played live in: an own set's folder (its best
// times and its "levels.dat" apart from the game's), else BestTimesFolder.
std::string RecordsFolder(const GameState& state, const Settings& settings, int difficulty);
// The level file played: level n of an own set chosen in the settings, else of the difficulty's
// folder in the program folder. A full path.
std::string LevelFilePath(const GameState& state, const Settings& settings, int difficulty,
                          int level);

// Picture-set number 1..61 of a header pick (a, b), 0 when the pair is not in the table.
int SpriteNumber(int a, int b);
// The death sound a picture set stands for when it is a hazard, else 0.
int HazardDeathSound(int pictureSet);

// The level in a file's bytes, mirrored left to right when asked. A file shorter than its
// layout reads 0 for every missing byte (a title cut short is only as long as its bytes);
// bytes past the layout are ignored.
LevelData ReadLevel(std::span<const unsigned char> bytes, bool mirror);

// The solid wall around the playing field.
void SetBorder(LevelPlay& play);

// Puts the level into its play: the board with its border, the ball, the lift, the death
// sound of a hazard set, the stored time limit, and the flags, bombs and deadly tile counted.
// What a level's start takes over from the level before (the lift's pause, riding the lift, the
// ball's roll, the animation frames) is left as it was.
void SetUpPlay(LevelPlay& play, const LevelData& level);

// The header into the state (title, colour, picture set names with the background), then the
// level into its play (SetUpPlay).
void ApplyLevel(GameState& state, const LevelData& level, const std::string& background);

// The time limit a level is played with: 255 at difficulty 1; in game type 2 no more than the
// player's own best time, in game type 3 no more than the best time of all players.
int PlayedTimeLimit(int storedLimit, int difficulty, int gameType, int ownBest, int absoluteBest);

// Reads AppPath + path into the state, mirrored when asked, applies the time rules of the
// current player's difficulty and game type and loads the level's sprite sets. Returns false,
// changing nothing, when the file does not exist.
bool LoadLevel(GameState& state, const Settings& settings, Sprites& sprites,
               const std::string& path, bool mirror, const std::string& background);
// The same with the level file's full path.
bool LoadLevelFile(GameState& state, const Settings& settings, Sprites& sprites,
                   const std::string& file, bool mirror, const std::string& background);

}  // namespace tumbrix
