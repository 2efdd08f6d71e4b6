// Levels played headless from a script of key changes: a board from a map in the level sources'
// notation, a fresh game around it, and the state after every tick.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/level_source.h"
#include "support/fake_ports.h"

namespace tumbrix::testing {

// A level source from a map of the 16 x 10 field in the level sources' notation ('#' solid wall,
// '+' breakable wall, '.' empty, 'l' flag, 'o' bomb, 'v' deadly tile, '*' exit, '@' the ball's
// start, '=' the lift's start). Missing rows and the missing end of a row are empty; a map
// without '@' starts the ball in the top left cell. Throws on any other character.
LevelSource MapSource(const std::vector<std::string>& rows, int liftDirection = 1);

// The bytes of the map's level file, with the time limit given.
std::vector<unsigned char> MapLevelFile(const std::vector<std::string>& rows, int timeLimit = 90,
                                        int liftDirection = 1);
// Where cell (column 1..16, row 1..10) lies in a level file's bytes.
std::size_t CellByteOffset(const std::vector<unsigned char>& levelFile, int column, int row);

// The map's level applied to the state as the game applies a level file (title "Test", time
// limit 100, water as the deadly tile).
void BuildLevel(GameState& state, const std::vector<std::string>& rows, int liftDirection = 1);

struct LevelSetup {
  std::vector<std::string> map;
  int liftDirection = 1;  // 0 up, 1 down
  int timeLimit = 100;
  int difficulty = 3;
  int frames = 8;
  int explosionFrames = 10;
  int ballFrames = 16;
  int deathSound = kSoundDeathFire;
};

struct TickTrace {
  int x, y, vx, vy;
  bool onLift;
  int liftY, liftVY;
  int bombsCarried, flagsTaken;
  bool dying, exiting;
  std::size_t soundsSoFar;
};

struct PlayResult {
  bool won = false;
  GameState state;
  std::vector<int> sounds;
  std::vector<TickTrace> trace;  // the state after each tick, as the pump sees it
  int ticks = 0;
  bool timerRunningAfter = false;
  bool hung = false;
};

// Plays the map in a fresh headless game with a virtual clock and the script, through the real
// play loop.
PlayResult PlayMap(const LevelSetup& setup, std::multimap<int, Action> script = {});

// Script helpers.
enum class Key { Left, Right, Fire };
std::pair<const int, Action> Press(int tick, Key key);
std::pair<const int, Action> Release(int tick, Key key);
std::pair<const int, Action> At(int tick, Action action);
std::pair<const int, Action> Quit(int tick);  // the player confirms closing the program

}  // namespace tumbrix::testing
