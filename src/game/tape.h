// Tapes: the key changes of one run of a level, by tick of play, with what the level's start
// took over from the level before it, in a readable text form. Solution tapes beside the level
// sources ("s7.tape" beside "s7.txt") prove a level winnable; recorded runs are tapes as well.
//
//   ; any comment
//   tape difficulty 2 mirror no
//   start lift-pause 7 on-lift no   (only when the start took something over)
//   player Anne%20Marie             (a recorded run: who played, bytes past ASCII as %XX)
//   level 12 hash 3f0c7a9e21d4b805  (which level file, by the FNV-1a hash of its bytes)
//   limit 74                        (the time limit played, when the game type shortened it)
//   result won ticks 1890 seconds 48 (how the run ended)
//   12 +right
//   40 -right
//   41 +left
//   55 +fire
//   end
//
// A change at tick k is made in the message pump that follows the k-th tick of play (from 1),
// where the real keys arrive: it acts from tick k + 1 on. "12 +right" holds the right arrow
// down from tick 13. A file holds any number of tapes, for example one for each difficulty and
// mirroring that a level is proven for. The lines between "tape" and the first key change are
// each optional: a tape without them reads as a solution tape always has.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/level_runner.h"

namespace tumbrix {

// A tape file is a few thousand lines at most; anything larger than this is not one.
constexpr std::size_t kMaxTapeFileBytes = 1024 * 1024;

// How a recorded run ended, as the game saw it.
struct RunEnd {
  bool won = false;
  int ticks = 0;    // ticks of play until the level ended or was left
  int seconds = 0;  // the time recorded for a won level
  bool operator==(const RunEnd&) const = default;
};

struct Tape {
  int difficulty = 2;
  bool mirror = false;
  CarriedOver start;
  std::vector<KeyChange> changes;  // in tick order
  // What a recorded run says about itself; a solution tape leaves these empty.
  std::string player{};           // bytes as the game holds the name
  int level = 0;                  // 1..75, 0 when not said
  std::string levelHash{};        // LevelFileHash of the level played, empty when not said
  int timeLimit = 0;              // the limit played with, 0 for the level's own
  std::optional<RunEnd> ended{};  // how the run ended
  bool operator==(const Tape&) const = default;
};

// The fingerprint of a level file's bytes in a tape: 16 lower-case hex digits of FNV-1a.
std::string LevelFileHash(std::span<const unsigned char> levelFile);

// The tapes of a file; nothing, with the reason and its line in error, when a line does not
// parse or the text is larger than a tape file can be.
std::optional<std::vector<Tape>> ParseTapes(const std::string& text, std::string& error);
// The text of the tapes, with a comment line first when one is given.
std::string FormatTapes(const std::vector<Tape>& tapes, const std::string& comment);

// How a tape plays: its difficulty and mirroring, and its time limit when it names one.
PlayRules TapeRules(const Tape& tape);

// Plays the level file's bytes headless with the tape (its difficulty, mirroring, start and
// limit) and stops it after maxTicks. The watcher, when given, sees the play after every tick.
RunResult ReplayTape(std::span<const unsigned char> levelFile, const Tape& tape,
                     int maxTicks = 20000,
                     const std::function<void(const LevelPlay&, int tick)>& watcher = {});

}  // namespace tumbrix
