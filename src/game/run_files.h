// The recorded runs of a level set, kept in "runs/" below the set's best-times folder: for each
// level and player the run that set the player's best time and the last run played, and for
// each level the run that set the best time of all. Every file is one tape that names its
// player, its level and the hash of the level file it was played on; reading one checks all of
// that, so a run for a level that has changed since, or one put under another name, is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/tape.h"

namespace tumbrix {

enum class RunKind { Best, Last, Record };

// A run file holds one tape of at most kMaxRunChanges key changes: far below this.
constexpr std::size_t kMaxRunFileBytes = 512 * 1024;
// The files a runs folder may hold; the oldest last runs make room for new ones beyond it.
constexpr std::size_t kMaxRunFiles = 1500;

// setFolder + "runs/".
std::string RunsFolder(const std::string& setFolder);
// "<player>.s<level>.best.tape", "<player>.s<level>.last.tape", "s<level>.record.tape"; empty
// when the level is not 1..75 or the player's name cannot be a file name (as for best times).
std::string RunFileName(RunKind kind, int level, const std::string& player);

// Saves the tape (atomically) as the run of the kind; its player and level must be set. False
// when it is not written: a name that cannot be a file name, a full folder, a disk error.
bool SaveRun(const std::string& setFolder, RunKind kind, const Tape& tape);

// The run of the kind for the level file's bytes, or nothing with the reason: no file, too
// large, not one tape, another player or level, or another level file (hash).
std::optional<Tape> LoadRun(const std::string& setFolder, RunKind kind, int level,
                            const std::string& player, std::span<const unsigned char> levelFile,
                            std::string& error);

// A run file found in a runs folder, by its name.
struct RunEntry {
  RunKind kind = RunKind::Last;
  int level = 0;
  std::string player;  // empty for a record run
  bool operator==(const RunEntry&) const = default;
};
// The runs a folder holds, by level, then kind (record, best, last), then player. Files whose
// names are not run names are left out.
std::vector<RunEntry> ListRuns(const std::string& setFolder);

}  // namespace tumbrix
