// One level in play: everything a tick of play reads and writes (the board, the ball, the lift,
// the level's counters, the keys held, the end flags and the animation frames), in one plain
// value. Copying it is a snapshot of the level's play: the search and the replays rely on that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

using FrameCounts = std::array<int, kSpriteSetCount>;  // frames of each set, indexed by SpriteSet

struct LevelPlay {
  // --- board -------------------------------------------------------------------------------
  // Outside the grid every cell reads as solid wall and writes are dropped: a level file can
  // place the ball or the lift anywhere, and no coordinate may reach outside the array.
  int Board(int c, int r) const {
    return InGrid(c, r) ? int{cells[static_cast<std::size_t>(c + kBoardColumns * r)]} : int{kTileWall};
  }
  void SetBoard(int c, int r, int code) {
    if (InGrid(c, r))
      cells[static_cast<std::size_t>(c + kBoardColumns * r)] = static_cast<std::uint8_t>(code);
  }
  static constexpr bool InGrid(int c, int r) {
    return c >= 0 && c < kBoardColumns && r >= 0 && r < kBoardRows;
  }
  // Column-fastest. Every tile code is a byte, as in the level file.
  std::array<std::uint8_t, kBoardColumns * kBoardRows> cells{};

  // --- ball (board units; a cell is 100 wide, 120 high) -----------------------------------------
  int BallX = 0, BallY = 0;    // centre
  int BallVX = 0, BallVY = 0;  // units per tick, positive right / down
  int BallFrame = 1;           // 1..frames of the ball set
  float BallRoll = 0.0f;       // roll position, never reset

  // --- lift --------------------------------------------------------------------------------------
  int LiftX = 0, LiftY = 0, LiftVY = 0;
  bool OnLift = false;
  int LiftPause = 0;  // 0 moves, 1..24 stands still after reversing

  // --- the level's counters
  // ------------------------------------------------------------------------
  int DeathSound = 0;  // a SoundId of a hazard death, 0 none
  bool LevelHasV = false;
  int TimeLimit = 0, TimeLeft = 0;
  int FlagsTotal = 0, FlagsTaken = 0;
  int BombsTotal = 0, BombsCarried = 0;

  // --- the end of the level
  // ------------------------------------------------------------------------
  bool Dying = false;
  bool Exiting = false;
  int ExitTicks = 0;
  int ExplosionFrame = 0;
  bool won = false;      // the ball entered the exit with every flag taken
  bool grounded = true;  // the ball had a floor in the last tick
  bool started = false;  // a tick has run

  // --- input (written by keyboard and joystick between ticks)
  // -------------------------------------
  bool KeyRight = false, KeyLeft = false, KeyFire = false;

  // --- animation (advanced by the tick, painted by the renderer) ---------------------------------
  int BombFrame = 1, LiftFrame = 1, BrickFrame = 1, WallFrame = 1, ExitFrame = 1;
  int HazardFrame = 1, FlagFrame = 1, EmptyFrame = 1;
  // Frames of each loaded sprite set; 0 while the set is not loaded. Written by the sprite loaders.
  FrameCounts FrameCount{};
  int Frames(SpriteSet s) const { return FrameCount[static_cast<std::size_t>(s)]; }

  bool operator==(const LevelPlay&) const = default;
};

// The keys that steer: held down or let go between two ticks.
enum class SteeringKey { Left, Right, Fire };
inline void SetSteeringKey(LevelPlay& play, SteeringKey key, bool down) {
  switch (key) {
    case SteeringKey::Left: play.KeyLeft = down; return;
    case SteeringKey::Right: play.KeyRight = down; return;
    case SteeringKey::Fire: play.KeyFire = down; return;
  }
}

}  // namespace tumbrix
