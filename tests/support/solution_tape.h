// Solution tapes: the key changes that win a level, by tick of play, in a readable text form
// kept beside the level source ("s7.tape" beside "s7.txt"), and their replay on the game's own
// tick step with a virtual clock.
//
//   ; any comment
//   tape difficulty 2 mirror no
//   12 +right
//   40 -right
//   41 +left
//   55 +fire
//   end
//
// A tick k is the k-th tick of play (from 1); a change at tick k is made in the message pump
// just before it, where the real keys arrive. A file holds one tape for each difficulty and
// mirroring that the level is proven for.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/key_input.h"

namespace tumbrix::testing {

struct KeyChange {
  int tick;
  SteeringKey key;
  bool down;
  bool operator==(const KeyChange&) const = default;
};

struct SolutionTape {
  int difficulty = 2;
  bool mirror = false;
  std::vector<KeyChange> changes;  // in tick order
};

// The tapes of a file; nothing, with the reason in error, when a line does not parse.
std::optional<std::vector<SolutionTape>> ParseTapes(const std::string& text, std::string& error);
std::string FormatTapes(const std::vector<SolutionTape>& tapes, const std::string& comment);

struct ReplayResult {
  bool won = false;
  int ticks = 0;        // ticks of play until the level ended
  int secondsUsed = 0;  // as the game records a won level's time
  int timeLimit = 0;    // the limit played with
};

// Plays the level file's bytes headless at the tape's difficulty and mirroring (game type 0),
// with the tape's key changes. A run is stopped after maxTicks. The watcher, when given, sees
// the state after every tick.
ReplayResult ReplayTape(std::span<const unsigned char> levelFile, const SolutionTape& tape,
                        int maxTicks = 20000,
                        const std::function<void(const GameState&, int tick)>& watcher = {});

}  // namespace tumbrix::testing
