/*
 * Keeps the player's own level sets on disk, one folder per set under the own-sets folder of the
 * data folder. OwnSetFolderName turns set names into folder names, and both saving and scanning go
 * through it, so a folder whose name it would change is never taken for a set. SaveOwnLevel and
 * LoadOwnLevel move one level's source, compiled bytes and winning tape into and out of s<n>.txt,
 * s<n>.bal and s<n>.tape. CompileOwnSets rebuilds every .bal from its source and collects the
 * sources that fail. A levels.dat in each set records the levels reached, one byte per level.
 */
#include "game/own_level_sets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/best_times.h"
#include "files/file_io.h"
#include "files/level_count.h"
#include "game/level_search.h"

namespace tumbrix {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwnSetsFolder = "eigen/";

// The set folder already ends in "/", so folder "x/A/", 7 and ".bal" give "x/A/s7.bal".
std::string LevelFile(const std::string& setFolder, int number, const char* extension) {
  return setFolder + "s" + std::to_string(number) + extension;
}

// "s<n>.txt" with n 1..75 written the plain way (no sign, no leading zero): its n, else 0.
int SourceNumber(const std::string& fileName) {
  // The shortest name that can pass is "s", one digit and ".txt", which is six characters.
  if (fileName.size() < 6 || fileName[0] != 's' || !fileName.ends_with(".txt")) return 0;
  // The digits lie between the leading "s" and the four-character extension: "s12.txt" has size 7,
  // so substr(1, 2) gives "12".
  const std::string digits = fileName.substr(1, fileName.size() - 5);
  // A leading zero or a third digit is refused, so "s07.txt" and "s100.txt" are not sources.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  // Only digits reach stoi, so it cannot throw on a name like "sab.txt".
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  const int n = std::stoi(digits);
  return n >= 1 && n <= kLevelCount ? n : 0;
}

// True when the folder exists afterwards, whether it was made now or was already there; failures
// come back through the error code instead of as exceptions.
bool MakeFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

// Writes the file unless it already holds exactly these bytes.
bool WriteIfChanged(const std::string& path, const std::string& bytes) {
  // Reading at most one byte more than the new content is enough for the comparison, because an
  // old file longer than the new bytes cannot equal them. A missing or unreadable file falls
  // through to the write.
  const std::optional<std::string> old = ReadFileBytes(path, bytes.size() + 1);
  if (old && *old == bytes) return true;
  return ReplaceFile(path, bytes);
}

}  // namespace

std::string OwnSetsFolder(const std::string& dataFolder) { return dataFolder + kOwnSetsFolder; }

std::optional<std::string> OwnSetFolderName(const std::string& name) {
  // Names that would leave the own-sets folder, or that name no folder of their own, are refused
  // outright instead of being patched.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    return std::nullopt;
  }
  std::string safe;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    // Control bytes and the characters : * ? " < > | become "_"; bytes of 0x80 and above are kept,
    // so UTF-8 letters pass through.
    const bool odd =
        b < 0x20 || b == 0x7F || std::string_view(":*?\"<>|").find(c) != std::string_view::npos;
    safe += odd ? '_' : c;
  }
  // A name of dots and spaces only would hide or vanish on some systems.
  if (safe.find_first_not_of(". ") == std::string::npos) return std::nullopt;
  if (safe.size() > 64) safe.resize(64);
  if (!IsPortableFileName(safe)) return std::nullopt;
  return safe;
}

std::string OwnSetFolder(const std::string& dataFolder, const std::string& name) {
  const std::optional<std::string> folder = OwnSetFolderName(name);
  // An empty path stands for a refused name, and callers must test for it before they use the
  // path.
  return folder ? OwnSetsFolder(dataFolder) + *folder + "/" : std::string();
}

std::vector<int> OwnSetSourceNumbers(const std::string& setFolder) {
  std::vector<int> numbers;
  for (const std::string& file : ListFiles(setFolder)) {
    if (const int n = SourceNumber(file); n > 0) numbers.push_back(n);
  }
  // A folder listing has no fixed order; sorting makes the order numeric, so s2 comes before s10.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool SaveOwnLevel(const std::string& dataFolder, const std::string& setName, int number,
                  const EditedLevel& level) {
  const std::string folder = OwnSetFolder(dataFolder, setName);
  // The range check keeps saved names within those that SourceNumber accepts, so the next start
  // finds the saved level again.
  if (folder.empty() || number < 1 || number > kLevelCount || !MakeFolder(folder)) return false;
  // The source is written first, so if a later step fails the source still stands and the next
  // start compiles it again.
  if (!ReplaceFile(LevelFile(folder, number, ".txt"), FormatEditedLevel(level))) return false;
  const auto bytes = CompiledLevel(level.source);
  std::error_code error;
  // When the source compiles to nothing, the older .bal is removed, so the previous map cannot
  // stay playable.
  if (bytes) {
    if (!ReplaceFile(LevelFile(folder, number, ".bal"),
                     std::string(bytes->begin(), bytes->end()))) {
      return false;
    }
  } else {
    fs::remove(LevelFile(folder, number, ".bal"), error);
  }
  if (level.proof) {
    return ReplaceFile(LevelFile(folder, number, ".tape"),
                       FormatTapes({*level.proof}, "the winning run the level editor found"));
  }
  // Without a proof any older tape is removed, so a tape never outlives the level it won; a failed
  // removal is ignored.
  fs::remove(LevelFile(folder, number, ".tape"), error);
  return true;
}

std::optional<EditedLevel> LoadOwnLevel(const std::string& setFolder, int number,
                                        SourceError& error) {
  const std::optional<std::string> text =
      ReadFileBytes(LevelFile(setFolder, number, ".txt"), kMaxLevelSourceBytes + 1);
  if (!text) {
    error = {0, 0, "cannot be read"};
    return std::nullopt;
  }
  std::optional<EditedLevel> level = ParseEditedLevel(*text, error);
  if (!level) return std::nullopt;
  // A tape that does not read, or no longer wins this level, is no proof.
  if (const auto tapeText =
          ReadFileBytes(LevelFile(setFolder, number, ".tape"), kMaxTapeFileBytes)) {
    std::string why;
    const auto tapes = ParseTapes(*tapeText, why);
    const auto bytes = CompiledLevel(level->source);
    if (tapes && !tapes->empty() && bytes) {
      const Tape& tape = tapes->front();
      // The tape becomes the proof only when it parses, holds at least one run and the source
      // compiles. Its first run, replayed on the level built with that run's mirror setting, must
      // also reach a winning tick; otherwise no tape is attached.
      if (WinningTick(ReadLevel(*bytes, tape.mirror), tape) > 0) level->proof = tape;
    }
  }
  return level;
}

std::optional<EditedLevel> ReadLevelSourceFile(const std::string& path, SourceError& error,
                                               std::string* text) {
  const std::optional<std::string> bytes = ReadFileBytes(path, kMaxLevelSourceBytes + 1);
  if (!bytes) {
    error = {0, 0, "cannot be read"};
    return std::nullopt;
  }
  // The raw text is handed back even when parsing then fails.
  if (text) *text = *bytes;
  return ParseEditedLevel(*bytes, error);
}

std::vector<OwnSet> CompileOwnSets(const std::string& dataFolder) {
  std::vector<OwnSet> sets;
  std::error_code error;
  const std::string root = OwnSetsFolder(dataFolder);
  // A missing own-sets folder means no sets, not an error.
  if (!fs::is_directory(root, error)) return sets;
  // An error while listing ends the scan, and the sets found so far are kept.
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    if (!it->is_directory(kindError)) continue;
    const std::string name = it->path().filename().string();
    if (OwnSetFolderName(name) != name) continue;  // not a folder the game would have made
    OwnSet set{name, root + name + "/", {}, {}};
    for (const int n : OwnSetSourceNumbers(set.folder)) {
      const std::string source = LevelFile(set.folder, n, ".txt");
      SourceError why;
      const std::optional<EditedLevel> level = ReadLevelSourceFile(source, why);
      if (!level) {
        set.broken.push_back({source, why});
        std::error_code removeError;
        // A source that stops parsing also loses its .bal. A level is listed only when it parsed
        // and its .bal stands written.
        fs::remove(LevelFile(set.folder, n, ".bal"), removeError);
        continue;
      }
      const auto bytes = CompileLevel(level->source);
      // An identical .bal is left untouched, so a start after no edits rewrites nothing.
      if (!WriteIfChanged(LevelFile(set.folder, n, ".bal"),
                          std::string(bytes.begin(), bytes.end()))) {
        set.broken.push_back({source, {0, 0, "its level file cannot be written"}});
        continue;
      }
      set.levels.push_back(n);
    }
    sets.push_back(std::move(set));
  }
  // The names are compared byte by byte, so upper-case names sort before lower-case ones.
  std::sort(sets.begin(), sets.end(),
            [](const OwnSet& a, const OwnSet& b) { return a.name < b.name; });
  return sets;
}

std::array<bool, 76> OwnLevelsReached(const std::string& setFolder) {
  std::array<bool, 76> reached{};
  // At most kLevelCount bytes are read, and byte k stands for level k + 1, so slot 0 stays unused.
  // A missing or short file leaves the remaining levels false.
  const auto bytes = ReadFileBytes(setFolder + "levels.dat", kLevelCount);
  if (!bytes) return reached;
  for (std::size_t k = 0; k < bytes->size(); ++k) reached[k + 1] = (*bytes)[k] != 0;
  return reached;
}

void MarkOwnLevelReached(const std::string& setFolder, int level) {
  if (level < 1 || level > kLevelCount) return;
  std::array<bool, 76> reached = OwnLevelsReached(setFolder);
  // A level already reached causes no write.
  if (reached[std::size_t(level)]) return;
  reached[std::size_t(level)] = true;
  std::string bytes;
  // The whole file is rewritten from the merged array, one byte per level from 1 to kLevelCount:
  // reaching level 3 in a fresh set writes two zero bytes, a 1, then zeros.
  for (int k = 1; k <= kLevelCount; ++k) bytes += reached[std::size_t(k)] ? '\x01' : '\x00';
  ReplaceFile(setFolder + "levels.dat", bytes);
}

std::string EditorRecoveryPath(const std::string& dataFolder) {
  return dataFolder + "editor_recovery.txt";
}

}  // namespace tumbrix
