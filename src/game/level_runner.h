// One level played headless: set up from its bytes, the difficulty and the game type, and
// advanced tick by tick on a virtual clock with the play loop's own timing (a tick is 25 ms, and
// every 1000 ms the one-second game timer counts a second of level time down). The runner is a
// plain value: copying it is a snapshot of the level in play and of its clock, which the search
// for winning runs keeps by the thousand. The real play loop sets its level up with the same
// SetUpPlay and steps it with the same StepTick; only its clock is the host's.
#pragma once

#include <compare>
#include <functional>
#include <span>
#include <vector>

#include "files/best_times.h"
#include "game/key_change.h"
#include "game/level_loader.h"
#include "game/level_play.h"
#include "game/physics.h"
#include "game/ports.h"

namespace tumbrix {

// How a level is played: the difficulty and the game type decide the time limit (with the
// best times for game types 2 and 3), the difficulty the lift's rest, mirroring the board.
struct PlayRules {
  int difficulty = 2;  // 1..4
  int gameType = 0;    // 0..3
  bool mirror = false;
  int ownBest = kNoBestTime;       // the player's best time, for game type 2
  int absoluteBest = kNoBestTime;  // the best time of all, for game type 3
};

// The frame counts a headless level animates with: they decide only how long a death's
// explosion lasts, never where the ball goes.
FrameCounts HeadlessFrameCounts();

// The play a level starts with: SetUpPlay, the played time limit, the carried-over state and
// the frame counts, then BeginPlay.
LevelPlay StartOfPlay(const LevelData& level, const PlayRules& rules, const CarriedOver& carried,
                      const FrameCounts& frames = HeadlessFrameCounts());

class LevelRunner {
 public:
  LevelRunner(const LevelData& level, const PlayRules& rules, const CarriedOver& carried = {});
  // The level in a level file's bytes, read as the game reads it.
  LevelRunner(std::span<const unsigned char> levelFile, const PlayRules& rules,
              const CarriedOver& carried = {});

  // A key held down or let go between two ticks, as the message pump passes it on.
  void SetKey(SteeringKey key, bool down) { SetSteeringKey(play_, key, down); }
  // One tick, then its 25 ms on the virtual clock. Sounds, when given, hear what the tick
  // plays. Nothing happens once the level has ended.
  TickResult Step(Sounds* sounds = nullptr);

  const LevelPlay& Play() const { return play_; }
  int Difficulty() const { return difficulty_; }
  int Ticks() const { return ticks_; }      // ticks of play so far
  int ClockMs() const { return timerMs_; }  // ms since the game timer last counted down
  bool Ended() const { return ended_; }
  // The ball left through the exit with every flag (only once the exit's animation has ended).
  bool Won() const { return ended_ && play_.won; }
  // A won level's time as the game records it.
  int SecondsUsed() const { return play_.TimeLimit - play_.TimeLeft + 1; }

 private:
  LevelPlay play_;
  int difficulty_;
  int ticks_ = 0;
  int timerMs_ = 0;
  bool ended_ = false;
};

// How a run ended.
struct RunResult {
  bool won = false;
  int ticks = 0;        // ticks of play until the level ended (or the run was stopped)
  int secondsUsed = 0;  // as the game records a won level's time
  int timeLimit = 0;    // the limit played with
};

// Plays the runner's level with the key changes (in tick order) until it ends, or stops it
// after maxTicks. The watcher, when given, sees the play after every tick (numbered from 1).
RunResult RunKeyScript(LevelRunner runner, std::span<const KeyChange> changes, int maxTicks,
                       const std::function<void(const LevelPlay&, int tick)>& watcher = {});

}  // namespace tumbrix
