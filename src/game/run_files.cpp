/*
 * Keeps a level set's recorded runs as one-tape files in its runs folder. RunFileName builds each
 * name from the kind, level and player, and EntryOfName accepts a name only when RunFileName
 * rebuilds it exactly, so listing finds just the files that saving and loading use. SaveRun and
 * LoadRun apply the same limits and match names regardless of letter case. LoadRun also checks
 * level, player and level hash, and a new file past the count limit removes the oldest last run.
 */
#include "game/run_files.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "files/best_times.h"
#include "files/file_io.h"
#include "files/level_count.h"
#include "game/run_recorder.h"

namespace tumbrix {

namespace {

// A longer name makes RunFileName return an empty name, which saving and loading refuse.
constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::string_view kTapeExtension = ".tape";

const char* KindWord(RunKind kind) {
  switch (kind) {
    case RunKind::Best: return "best";
    case RunKind::Last: return "last";
    case RunKind::Record: break;
  }
  return "record";
}

// "s<level>" as a whole word: a number 1..75 without leading zeros.
int LevelOfWord(std::string_view word) {
  // Only two or three characters, so at most two digits: "s7" and "s42" pass, while "s0", "s07",
  // "s7x" and "s123" give 0, as does any number above kLevelCount.
  if (word.size() < 2 || word.size() > 3 || word[0] != 's' || word[1] == '0') return 0;
  int level = 0;
  for (const char c : word.substr(1)) {
    if (c < '0' || c > '9') return 0;
    level = level * 10 + (c - '0');
  }
  return level <= kLevelCount ? level : 0;
}

std::optional<RunEntry> EntryOfName(const std::string& name) {
  if (name.size() <= kTapeExtension.size() || !name.ends_with(kTapeExtension)) return std::nullopt;
  std::string stem = name.substr(0, name.size() - kTapeExtension.size());
  // The last dot ends the stem: "ann.s3.best.tape" gives kind "best", then level word "s3" and
  // player "ann"; a player name may itself hold dots, since both splits take the last one.
  const std::size_t kindDot = stem.rfind('.');
  if (kindDot == std::string::npos) return std::nullopt;
  const std::string kindWord = stem.substr(kindDot + 1);
  stem.erase(kindDot);
  RunEntry entry;
  if (kindWord == "record") {
    entry.kind = RunKind::Record;
    entry.level = LevelOfWord(stem);
  } else if (kindWord == "best" || kindWord == "last") {
    entry.kind = kindWord == "best" ? RunKind::Best : RunKind::Last;
    const std::size_t levelDot = stem.rfind('.');
    if (levelDot == std::string::npos) return std::nullopt;
    entry.level = LevelOfWord(std::string_view(stem).substr(levelDot + 1));
    entry.player = stem.substr(0, levelDot);
    if (!IsPortableFileName(entry.player)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Rebuilding the name rejects any spelling RunFileName would not write, as well as a level word
  // that gave 0.
  if (entry.level == 0 || RunFileName(entry.kind, entry.level, entry.player) != name) {
    return std::nullopt;
  }
  return entry;
}

// Makes room for one more file: the oldest last run goes. False when there is none to remove.
bool MakeRoom(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> names = ListFiles(folder);
  if (names.size() < kMaxRunFiles) return true;
  std::optional<std::filesystem::path> oldest;
  std::filesystem::file_time_type oldestTime;
  for (const std::string& name : names) {
    const std::optional<RunEntry> entry = EntryOfName(name);
    if (!entry || entry->kind != RunKind::Last) continue;
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) continue;
    if (!oldest || time < oldestTime) {
      oldest = path;
      oldestTime = time;
    }
  }
  // Each call removes at most one file: with kMaxRunFiles + 1 files the count stays at the limit
  // and the result is false.
  return oldest && std::filesystem::remove(*oldest, ec) && names.size() - 1 < kMaxRunFiles;
}

}  // namespace

std::string RunsFolder(const std::string& setFolder) { return setFolder + "runs/"; }

std::string RunFileName(RunKind kind, int level, const std::string& player) {
  // Example: Best, level 3, "ann" gives "ann.s3.best.tape"; Record, level 3 gives "s3.record.tape"
  // and ignores the player.
  if (level < 1 || level > kLevelCount) return {};
  const std::string levelWord = "s" + std::to_string(level);
  std::string name;
  if (kind == RunKind::Record) {
    name = levelWord + ".record";
  } else {
    if (!IsPortableFileName(player)) return {};
    name = player + "." + levelWord + "." + KindWord(kind);
  }
  name += kTapeExtension;
  return name.size() <= kMaxFileNameBytes ? name : std::string();
}

bool SaveRun(const std::string& setFolder, RunKind kind, const Tape& tape) {
  const std::string name = RunFileName(kind, tape.level, tape.player);
  // A record tape is written under a name without a player but must still name one, as LoadRun
  // requires.
  if (name.empty() || tape.player.empty() || tape.levelHash.empty()) return false;
  if (tape.changes.size() > kMaxRunChanges) return false;
  const std::string text = FormatTapes({tape}, "a run of Tumbrix 2004");
  if (text.size() > kMaxRunFileBytes) return false;
  const std::string folder = RunsFolder(setFolder);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The player's files are found without regard to letter case, as the best times are.
  const std::optional<std::string> existing = FindFileNoCase(folder, name);
  // Only a new file needs room; an existing one is overwritten under its own spelling, so no
  // second file differing only in case appears.
  if (!existing && !MakeRoom(folder)) return false;
  return ReplaceFile(folder + existing.value_or(name), text);
}

std::optional<Tape> LoadRun(const std::string& setFolder, RunKind kind, int level,
                            const std::string& player, std::span<const unsigned char> levelFile,
                            std::string& error) {
  const std::string name = RunFileName(kind, level, player);
  if (name.empty()) {
    error = "no run file can have this name";
    return std::nullopt;
  }
  const std::string folder = RunsFolder(setFolder);
  const std::optional<std::string> found = FindFileNoCase(folder, name);
  // Reading one byte past the limit lets the size check below tell a file of exactly
  // kMaxRunFileBytes from a larger one.
  const std::optional<std::string> text =
      found ? ReadFileBytes(folder + *found, kMaxRunFileBytes + 1) : std::nullopt;
  if (!text) {
    error = "no run";
    return std::nullopt;
  }
  if (text->size() > kMaxRunFileBytes) {
    error = "larger than a run can be";
    return std::nullopt;
  }
  std::optional<std::vector<Tape>> tapes = ParseTapes(*text, error);
  if (!tapes) return std::nullopt;
  if (tapes->size() != 1) {
    error = "a run file holds one tape";
    return std::nullopt;
  }
  Tape& tape = tapes->front();
  auto lower = [](std::string text) {
    for (char& c : text) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
  };
  // Record runs skip the player match because their name carries no player; letter case is ignored
  // as in the file lookup, for ASCII letters only.
  if (tape.level != level || tape.player.empty() || tape.changes.size() > kMaxRunChanges ||
      (kind != RunKind::Record && lower(tape.player) != lower(player))) {
    error = "the run is not this player's run of this level";
    return std::nullopt;
  }
  // The hash is taken over the level file's bytes as given now, so any edit of the level turns the
  // run away.
  if (tape.levelHash != LevelFileHash(levelFile)) {
    error = "the level has changed since the run";
    return std::nullopt;
  }
  return std::move(tape);
}

std::vector<RunEntry> ListRuns(const std::string& setFolder) {
  std::vector<RunEntry> entries;
  for (const std::string& name : ListFiles(RunsFolder(setFolder))) {
    if (std::optional<RunEntry> entry = EntryOfName(name)) entries.push_back(std::move(*entry));
  }
  auto rank = [](RunKind kind) {
    return kind == RunKind::Record ? 0 : kind == RunKind::Best ? 1 : 2;
  };
  // Order: by level, then record, best, last, then player name compared byte by byte.
  std::sort(entries.begin(), entries.end(), [&rank](const RunEntry& a, const RunEntry& b) {
    return std::tuple(a.level, rank(a.kind), a.player) <
           std::tuple(b.level, rank(b.kind), b.player);
  });
  return entries;
}

}  // namespace tumbrix
