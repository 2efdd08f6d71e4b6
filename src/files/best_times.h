// Best times per player name and level: one 75-byte file name + ".rec" per player, in the folder
// of records of a level set (the data folder itself for the first set).
#pragma once

#include <string>
#include <string_view>

namespace tumbrix {

constexpr int kNoBestTime = 255;  // a level without a stored time

// What a completed level's time did to the records.
enum class RecordKind { None, Own, Absolute };
struct RecordOutcome {
  RecordKind kind = RecordKind::None;
  int oldTime = kNoBestTime;  // the record that was broken
  bool operator==(const RecordOutcome&) const = default;
};

// A name that can be a plain file name on every desktop system: not empty, "." or "..", no
// control character and none of / \ : * ? " < > |, and short enough for "<name>.rec" to fit
// 255 bytes. Other names never get a file and never read one.
bool IsPortableFileName(std::string_view name);

// The player's best time for level 1..75; 255 when there is none.
int ReadOwnBestTime(const std::string& folder, const std::string& name, int level);
// The lowest time of all players for level 1..75; 255 when there is none.
int ReadAbsoluteBestTime(const std::string& folder, int level);
// Stores the time when it beats the player's own, and says which record it broke: the
// absolute best of all players first, else the player's own. A first time for a level breaks
// nothing unless it beats another player's. The folder is made when it does not exist yet.
RecordOutcome RecordLevelTime(const std::string& folder, const std::string& name, int level,
                              int seconds);

}  // namespace tumbrix
