// Levels played headless from a script of key changes: a board from a small text map, a
// fresh game around it, and the state after every tick.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_ports.h"

namespace tumbrix::testing {

// A level from a text map of the 16 x 10 interior, one string a row (missing rows and columns
// are empty): '#' solid wall, '%' breakable wall, 'l' flag, 'o' bomb, 'v' hazard, '*' exit,
// 'B' the ball's start cell, 'U' / 'D' the lift moving up / down, anything else empty.
// Also counts the flags and bombs as the game driver does.
void BuildLevel(GameState& state, const std::vector<std::string>& rows);

struct LevelSetup {
  std::vector<std::string> map;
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

// Plays the map in a fresh headless game with a virtual clock and the script.
PlayResult PlayMap(const LevelSetup& setup, std::multimap<int, Action> script = {});

// Script helpers.
enum class Key { Left, Right, Fire };
std::pair<const int, Action> Press(int tick, Key key);
std::pair<const int, Action> Release(int tick, Key key);
std::pair<const int, Action> At(int tick, Action action);
std::pair<const int, Action> Quit(int tick);  // the player confirms closing the program

}  // namespace tumbrix::testing
