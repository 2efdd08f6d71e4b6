#include "files/player_names.h"

#include <algorithm>
#include <optional>

#include "files/codepage.h"
#include "files/file_io.h"
#include "files/text_lines.h"

namespace tumbrix {

namespace {

constexpr const char* kFileName = "Namen.dat";

bool IsDefaultName(const std::string& name) {
  return name == "Speler 1" || name == "Speler 2" || name == "Player 1" || name == "Player 2";
}

}  // namespace

std::vector<std::string> ReadPlayerNames(const std::string& appPath) {
  std::vector<std::string> names;
  const std::optional<std::string> bytes = ReadFileBytes(appPath + kFileName);
  if (!bytes) return names;
  for (const std::string& line : SplitLines(*bytes)) {
    std::string name = TrimSpaces(line);
    if (!name.empty()) names.push_back(Cp1252ToUtf8(name));
  }
  return names;
}

void AddPlayerName(const std::string& appPath, std::string& name) {
  if (IsDefaultName(name)) return;
  name = TrimSpaces(name);
  // A line break would store one name as two lines.
  if (name.find_first_of("\r\n") != std::string::npos) return;

  const std::string stored = Utf8ToCp1252(name);
  const std::string wanted = FoldCase(Cp1252ToUtf8(stored));
  const std::string path = appPath + kFileName;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  std::string entry;
  if (bytes) {
    for (const std::string& line : SplitLines(*bytes)) {
      if (FoldCase(Cp1252ToUtf8(TrimSpaces(line))) == wanted) return;
    }
    // A file edited by hand may lack its last line end; the new name gets a line of its own.
    if (!bytes->empty() && bytes->back() != '\n') entry = "\r\n";
  }
  entry += stored + "\r\n";
  AppendToFile(path, entry);
}

}  // namespace tumbrix
