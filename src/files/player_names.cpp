#include "files/player_names.h"

#include <algorithm>
#include <optional>

#include "files/codepage.h"
#include "files/file_io.h"
#include "files/name_length.h"
#include "files/text_lines.h"

namespace tumbrix {

namespace {

constexpr const char* kFileName = "Namen.dat";
// As many names as a name box can sensibly offer; a longer list is read this far, and no
// name is added to it.
constexpr std::size_t kMaxNameLines = 1000;

bool IsDefaultName(const std::string& name) {
  return name == "Speler 1" || name == "Speler 2" || name == "Player 1" || name == "Player 2";
}

// What a line or a name is compared by: as the code page stores it, without regard to case.
// A byte the code page leaves undefined reads as a replacement character and is stored as "?",
// so a name taken from such a line still matches its line.
std::string CompareKey(const std::string& bytes) {
  return FoldCase(Cp1252ToUtf8(Utf8ToCp1252(Cp1252ToUtf8(bytes))));
}

}  // namespace

std::vector<std::string> ReadPlayerNames(const std::string& dataFolder) {
  std::vector<std::string> names;
  const std::optional<BoundedLines> file =
      ReadBoundedLines(dataFolder + kFileName, kMaxNameLines, kMaxNameBytes);
  if (!file) return names;
  for (const std::string& line : file->lines) {
    std::string name = TrimSpaces(line);
    if (!name.empty()) names.push_back(Cp1252ToUtf8(name));
  }
  return names;
}

void AddPlayerName(const std::string& dataFolder, std::string& name) {
  if (IsDefaultName(name)) return;
  name = TrimSpaces(name);
  // A line break would store one name as two lines.
  if (name.find_first_of("\r\n") != std::string::npos) return;

  // Stored as it reads back: cut to the longest name, without the spaces the cut may leave.
  std::string stored = Utf8ToCp1252(name);
  if (stored.size() > kMaxNameBytes) stored = TrimSpaces(stored.substr(0, kMaxNameBytes));
  const std::string wanted = CompareKey(stored);
  const std::string path = dataFolder + kFileName;
  std::string entry;
  if (const std::optional<BoundedLines> file =
          ReadBoundedLines(path, kMaxNameLines, kMaxNameBytes)) {
    for (const std::string& line : file->lines) {
      if (CompareKey(TrimSpaces(line)) == wanted) return;
    }
    // A full list takes no more names: they could never be read back.
    if (!file->complete || file->lines.size() >= kMaxNameLines) return;
    // A file edited by hand may lack its last line end; the new name gets a line of its own.
    if (!file->lastLineEnded) entry = "\r\n";
  }
  entry += stored + "\r\n";
  AppendToFile(path, entry);
}

}  // namespace tumbrix
