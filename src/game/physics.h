// The ball, the lift and the bombs: one 25 ms tick of play as a plain step on the level's play.
// The step needs no window, clock or sound: the screen and the sounds are optional, so the
// headless runner (level_runner.h) drives it alone, and the play loop adds the pacing and the pump.
#pragma once

#include "game/level_play.h"
#include "game/ports.h"

namespace tumbrix {

constexpr int kTickMs = 25;
constexpr int kBallAcceleration = 2;  // per tick while left or right is held
constexpr int kBallSlowDown = 1;      // per tick while neither is held
constexpr int kBallMaxSpeedX = 25;
constexpr int kGravity = 5;
constexpr int kBallMaxFallSpeed = 25;
constexpr int kRestSpeed = 3;  // a vertical speed this small stops the ball
constexpr int kExitFrames = 10;
constexpr int kLiftPauseTicks = 24;

// Reversed and halved, halves to the even neighbour: 25 -> -12, 15 -> -8, 3 -> -2, 1 -> 0.
constexpr int Bounce(int speed) {
  const int v = -speed;
  int q = v / 2;
  const int rest = v - 2 * q;  // -1, 0 or 1
  if (rest != 0 && q % 2 != 0) q += rest;
  return q;
}

// The ball's resting y plus 1 at (x, y), or 0 when nothing holds it; sets OnLift.
int GroundTest(LevelPlay& play, int x, int y);
// One step of the lift; at difficulty 1 and 2 it stands still for 24 ticks after reversing.
void MoveLift(LevelPlay& play, int difficulty);
// Blasts the four cells next to the ball: above, below, left, right.
void SetOffBomb(LevelPlay& play, Sounds* sounds);
// An empty cell or a breakable wall starts to be blown away (code 1); other cells stay.
void BlastCell(LevelPlay& play, Sounds* sounds, int c, int r);

enum class TickResult { Playing, Ended };

// What a tick may reach outside the level's play: the screen it paints (none headless), the
// sounds it plays (none headless) and the program's stop request (none headless).
struct TickPorts {
  Screen* screen = nullptr;
  Sounds* sounds = nullptr;
  const bool* stopRequested = nullptr;
};

// Start of play: full time, the ball at rest, no input, nothing taken, no tick run yet.
void BeginPlay(LevelPlay& play);

// One tick at a difficulty (1..4; the lift rests after turning below 3). It first finishes the
// previous tick (the time-out test that follows its message pump, and the stop test), then
// draws the frame (advancing the animations; painted when a screen is given), then steers and
// moves the ball and the lift and reacts to the touched tile. Ended: the exit or the death
// animation has run, or a stop is requested. Allocates nothing.
TickResult StepTick(LevelPlay& play, int difficulty, const TickPorts& ports);

}  // namespace tumbrix
