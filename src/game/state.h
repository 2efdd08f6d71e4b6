// The whole shared game state: board, ball, lift, level counters, players, status and input flags.
// One instance lives for the run and every part works on it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/level_count.h"

namespace tumbrix {

// Tile codes of the board. Codes 1..31 are cells being blown away (the explosion frame shown).
enum Tile : int {
  kTileEmpty = 0,
  kTileSpace = 32,  // empty, as written in level files
  kTileExit = 42,
  kTileFlag = 108,
  kTileBomb = 111,
  kTileHazard = 118,
  kTileBrick = 176,  // breakable wall
  kTileWall = 178,   // solid wall and the border
};

constexpr int kBoardColumns = 18;  // 0 and 17 are the border
constexpr int kBoardRows = 12;     // 0 and 11 are the border
constexpr int kCellUnitsX = 100;
constexpr int kCellUnitsY = 120;

// Board units to cells; positions in play are never negative.
constexpr int ColumnOf(int x) { return x / kCellUnitsX; }
constexpr int RowOf(int y) { return y / kCellUnitsY; }

constexpr bool IsSolidForBall(int code) { return code == kTileBrick || code == kTileWall; }
constexpr bool StopsLift(int code) {
  return code == kTileExit || code == kTileHazard || code == kTileBrick || code == kTileWall;
}

// The sprite sets the board is drawn from; the loaders record how many frames each has.
enum class SpriteSet : int {
  Empty,
  Lift,
  Explosion,
  Ball,
  Bomb,
  Exit,
  Hazard,
  Flag,
  Brick,
  Wall,
  Count
};
constexpr int kSpriteSetCount = static_cast<int>(SpriteSet::Count);

// What is loaded and freed together: the sets every level uses (loaded per game), the level's
// own sets with its background, and the board surface with its cell-sized tiles.
enum class SpriteKind : int { Fixed = 1, Level = 2, Board = 3 };
constexpr SpriteSet kFixedSets[] = {SpriteSet::Ball, SpriteSet::Explosion, SpriteSet::Bomb,
                                    SpriteSet::Lift, SpriteSet::Exit,      SpriteSet::Empty};
constexpr SpriteSet kLevelSets[] = {SpriteSet::Hazard, SpriteSet::Flag, SpriteSet::Brick,
                                    SpriteSet::Wall};

struct GameState {
  // --- board -------------------------------------------------------------------------------
  // Outside the grid every cell reads as solid wall and writes are dropped: a level file can
  // place the ball or the lift anywhere, and no coordinate may reach outside the array.
  int Board(int c, int r) const {
    return InGrid(c, r) ? cells[static_cast<std::size_t>(c + kBoardColumns * r)] : kTileWall;
  }
  void SetBoard(int c, int r, int code) {
    if (InGrid(c, r)) cells[static_cast<std::size_t>(c + kBoardColumns * r)] = code;
  }
  static constexpr bool InGrid(int c, int r) {
    return c >= 0 && c < kBoardColumns && r >= 0 && r < kBoardRows;
  }
  std::array<int, kBoardColumns * kBoardRows> cells{};  // column-fastest

  // --- ball (board units; a cell is 100 wide, 120 high) -----------------------------------------
  int BallX = 0, BallY = 0;    // centre
  int BallVX = 0, BallVY = 0;  // units per tick, positive right / down
  int BallFrame = 1;           // 1..frames of the ball set
  float BallRoll = 0.0f;       // roll position, never reset

  // --- lift --------------------------------------------------------------------------------------
  int LiftX = 0, LiftY = 0, LiftVY = 0;
  bool OnLift = false;
  int LiftPause = 0;  // 0 moves, 1..24 stands still after reversing

  // --- the level being played --------------------------------------------------------------------
  std::string LevelTitle;                                         // UTF-8
  std::uint32_t LevelColour = 0;                                  // 0xRRGGBB
  std::string HazardObject, FlagObject, BrickObject, WallObject;  // "objectNN"
  std::string LevelBackgroundName;                                // "objectNN00.bmp"
  int DeathSound = 0;  // a SoundId of a hazard death, 0 none
  bool LevelHasV = false;
  int TimeLimit = 0, TimeLeft = 0;
  int FlagsTotal = 0, FlagsTaken = 0;
  int BombsTotal = 0, BombsCarried = 0;

  // --- status ------------------------------------------------------------------------------------
  bool StartingUp = true;  // until the title shows: no menu, no keys, no closing
  bool GameActive = false;
  bool StopRequested = false;
  bool Dying = false;
  bool Exiting = false;
  int ExitTicks = 0;
  int ExplosionFrame = 0;
  bool SavedTimerEnabled = false;

  // --- input (written by keyboard and joystick, read by the play loop)
  // ----------------------------
  bool KeyRight = false, KeyLeft = false, KeyFire = false;

  // --- the game and its players ------------------------------------------------------------------
  int CurrentPlayer = 1;
  std::vector<int> PlayerLevel;                  // index 1..n, element 0 unused
  std::vector<int> PlayerScore;                  // index 1..n, element 0 unused
  std::array<std::string, 101> LevelBackground;  // 1..75 filled at start-up
  bool QuitAnswer = false;
  std::string AppPath;  // program folder with a trailing "/": the levels, pictures, sounds, music
  // Where the settings, names, best times and top ten are read and written, with a trailing
  // "/"; empty means AppPath (see files/data_folder.h).
  std::string DataPath;
  const std::string& DataFolder() const { return DataPath.empty() ? AppPath : DataPath; }

  // --- animation (advanced by the game, painted by the renderer) ---------------------------------
  int BombFrame = 1, LiftFrame = 1, BrickFrame = 1, WallFrame = 1, ExitFrame = 1;
  int HazardFrame = 1, FlagFrame = 1, EmptyFrame = 1;
  std::string ArtFolder = "2004/";  // "2004/" or "1994/"
  // Frames of each loaded sprite set; 0 while the set is not loaded. Written by the sprite loaders.
  std::array<int, kSpriteSetCount> FrameCount{};
  int Frames(SpriteSet s) const { return FrameCount[static_cast<std::size_t>(s)]; }
};

}  // namespace tumbrix
