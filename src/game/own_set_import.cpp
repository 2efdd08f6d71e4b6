#include "game/own_set_import.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "files/file_io.h"
#include "game/tape.h"

namespace tumbrix {

namespace fs = std::filesystem;

namespace {

// The name of the folder a path names, whether or not it ends in "/".
std::string LastPart(const std::string& folder) {
  fs::path path = fs::path(folder).lexically_normal();
  if (path.filename().empty()) path = path.parent_path();
  return path.filename().string();
}

std::string Folded(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return name;
}

// Cuts the name to at most `bytes` bytes without splitting a UTF-8 character.
std::string CutTo(std::string name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  name.resize(end);
  return name;
}

}  // namespace

std::string FreeOwnSetName(const std::string& dataFolder, const std::string& wanted) {
  // The longest name a set's folder gets (as OwnSetFolderName cuts it).
  constexpr std::size_t kLongest = 64;
  std::string base = OwnSetFolderName(CutTo(wanted, kLongest)).value_or("Import");
  std::vector<std::string> taken;
  std::error_code error;
  const std::string root = OwnSetsFolder(dataFolder);
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    taken.push_back(Folded(it->path().filename().string()));
  }
  for (int n = 1;; ++n) {
    const std::string suffix = n == 1 ? "" : " " + std::to_string(n);
    std::string name = CutTo(base, kLongest - suffix.size()) + suffix;
    const std::optional<std::string> safe = OwnSetFolderName(name);
    if (!safe) {
      base = "Import";  // a cut left only dots and spaces
      continue;
    }
    if (std::find(taken.begin(), taken.end(), Folded(*safe)) == taken.end()) return *safe;
  }
}

ImportedSet ImportOwnSet(const std::string& dataFolder, const std::string& folder) {
  ImportedSet result;
  std::error_code error;
  fs::directory_iterator listing(folder, error);
  if (error || folder.empty()) return result;  // Unreadable
  const std::string from = folder.ends_with('/') ? folder : folder + "/";
  const std::vector<int> numbers = OwnSetSourceNumbers(from);
  if (numbers.empty()) {
    result.outcome = ImportedSet::Outcome::NoSources;
    return result;
  }

  // Read and check everything before anything is written.
  struct Good {
    int number;
    std::string source;
    std::optional<std::string> tape;
  };
  std::vector<Good> good;
  for (const int n : numbers) {
    const std::string path = from + "s" + std::to_string(n) + ".txt";
    SourceError why;
    std::string text;
    if (!ReadLevelSourceFile(path, why, &text)) {
      result.broken.push_back({path, why});
      continue;
    }
    // A tape goes along when it reads as one; whether it still wins is checked when the level
    // is opened, as for any set.
    std::optional<std::string> tape =
        ReadFileBytes(from + "s" + std::to_string(n) + ".tape", kMaxTapeFileBytes);
    std::string tapeError;
    if (tape && !ParseTapes(*tape, tapeError)) tape.reset();
    good.push_back({n, std::move(text), std::move(tape)});
  }
  if (good.empty()) {
    result.outcome = ImportedSet::Outcome::AllBroken;
    return result;
  }

  result.name = FreeOwnSetName(dataFolder, LastPart(folder));
  const std::string to = OwnSetFolder(dataFolder, result.name);
  fs::create_directories(to, error);
  if (to.empty() || !fs::is_directory(to, error)) {
    result.outcome = ImportedSet::Outcome::CannotWrite;
    return result;
  }
  for (const Good& level : good) {
    const std::string stem = to + "s" + std::to_string(level.number);
    if (!ReplaceFile(stem + ".txt", level.source)) {
      result.broken.push_back({from + "s" + std::to_string(level.number) + ".txt",
                               {0, 0, "cannot be written into the new set"}});
      continue;
    }
    if (level.tape) ReplaceFile(stem + ".tape", *level.tape);
  }
  // Compiled as at start: the set then holds what a start would find in it.
  for (OwnSet& set : CompileOwnSets(dataFolder)) {
    if (set.name != result.name) continue;
    result.levels = set.levels;
    result.broken.insert(result.broken.end(), set.broken.begin(), set.broken.end());
  }
  result.outcome =
      result.levels.empty() ? ImportedSet::Outcome::CannotWrite : ImportedSet::Outcome::Imported;
  return result;
}

}  // namespace tumbrix
