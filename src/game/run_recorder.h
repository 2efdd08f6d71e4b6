// Records the level in play as a tape: the keys as each tick of play sees them and what the
// level's start took over from the level before. It compares the input flags that a tick left
// with the flags after the message pump that follows it, so every way a key reaches the game
// (keyboard, auto-repeat, joystick, a window that lets go of the keys) is recorded the same, and
// a key press that a tick used up (fire setting off a bomb) is told apart from a key still held.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/key_change.h"

namespace tumbrix {

// A run with more key changes than this is not kept: a run file stays far below a tape file's
// cap. Four changes a second for the longest level is under 1100.
constexpr std::size_t kMaxRunChanges = 16384;

class RunRecorder {
 public:
  RunRecorder() { changes_.reserve(kMaxRunChanges); }

  // A level starts (after it is set up, before BeginPlay): the carried-over lift state is read
  // from the play; the keys start up.
  void Begin(const LevelPlay& play, int difficulty, bool mirror, int timeLimit);
  // After each tick of play, with the difficulty it was played at.
  void Stepped(const LevelPlay& play, int difficulty);
  // After the message pump that follows the tick: the keys that changed in it.
  void Pumped(const LevelPlay& play);
  // Whether the run so far replays exactly: not when it has too many changes, the difficulty
  // changed during play, or no level began.
  bool Exact() const { return exact_ && ticks_ > 0; }
  int Difficulty() const { return difficulty_; }
  bool Mirror() const { return mirror_; }
  int TimeLimit() const { return timeLimit_; }
  const CarriedOver& Start() const { return start_; }
  const std::vector<KeyChange>& Changes() const { return changes_; }
  // Ticks of play stepped so far; the tick that ends a level is not among them.
  int Ticks() const { return ticks_; }

 private:
  static std::array<bool, 3> Keys(const LevelPlay& play) {
    return {play.KeyLeft, play.KeyRight, play.KeyFire};
  }
  std::vector<KeyChange> changes_;
  CarriedOver start_;
  int difficulty_ = 0;
  bool mirror_ = false;
  int timeLimit_ = 0;
  std::array<bool, 3> afterStep_{};
  int ticks_ = 0;
  bool exact_ = false;
};

}  // namespace tumbrix
