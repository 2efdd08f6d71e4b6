// Best times per player name and level: one 75-byte file name + ".rec" per player.
#pragma once

#include <string>
#include <string_view>

namespace tumbrix {

// The record-broken window, shown when a time beats the stored best.
class RecordWindow {
 public:
  virtual ~RecordWindow() = default;
  virtual void ShowRecordBroken(const std::string& proficiat, const std::string& tekst) = 0;
};

// A name that can be a plain file name on every desktop system: not empty, "." or "..", no
// control character and none of / \ : * ? " < > |, and short enough for "<name>.rec" to fit
// 255 bytes. Other names never get a file and never read one.
bool IsPortableFileName(std::string_view name);

// The player's best time for level 1..75; 255 when there is none.
int ReadOwnBestTime(const std::string& appPath, const std::string& name, int level);
// The lowest time of all players for level 1..75; 255 when there is none.
int ReadAbsoluteBestTime(const std::string& appPath, int level);
// Shows the record window when a record is broken and stores a better time.
void RecordLevelTime(const std::string& appPath, const std::string& name, int level, int seconds,
                     int language, RecordWindow& window);

}  // namespace tumbrix
