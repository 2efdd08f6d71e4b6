// The ball, the lift and the bombs: one 25 ms tick of play as a plain step on the game state.
// The step needs no window, clock or sound: the screen and the sounds are optional, so the level
// verifier and the benchmark drive it alone, and the play loop adds the pacing and the pump.
#pragma once

#include "files/settings.h"
#include "game/ports.h"
#include "game/state.h"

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
int GroundTest(GameState& state, int x, int y);
// One step of the lift; at difficulty 1 and 2 it stands still for 24 ticks after reversing.
void MoveLift(GameState& state, int difficulty);
// Blasts the four cells next to the ball: above, below, left, right.
void SetOffBomb(GameState& state, Sounds* sounds);
// An empty cell or a breakable wall starts to be blown away (code 1); other cells stay.
void BlastCell(GameState& state, Sounds* sounds, int c, int r);

// What one play of a level keeps from tick to tick.
struct LevelRun {
  bool won = false;      // the ball entered the exit with every flag taken
  bool grounded = true;  // the ball had a floor in the last tick
  bool started = false;  // a tick has run
};

enum class TickResult { Playing, Ended };

// Start of play: full time, the ball at rest, no input, nothing taken, no stop requested.
void BeginPlay(GameState& state, LevelRun& run);

// One tick. It first finishes the previous tick (the time-out test that follows its message
// pump, and the stop test), then draws the frame (advancing the animations; painted when a
// screen is given), then steers and moves the ball and the lift and reacts to the touched tile.
// Ended: the exit or the death animation has run, or StopRequested is set. Allocates nothing.
TickResult StepTick(GameState& state, const Settings& settings, LevelRun& run, Screen* screen,
                    Sounds* sounds);

}  // namespace tumbrix
