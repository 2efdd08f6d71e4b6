#include "files/best_times.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "files/codepage.h"
#include "files/file_io.h"
#include "files/level_count.h"

namespace tumbrix {

namespace {

constexpr int kLevels = kLevelCount;
constexpr int kNoTime = kNoBestTime;
constexpr std::string_view kExtension = ".rec";
constexpr std::size_t kMaxFileNameBytes = 255;

bool IsLevel(int level) { return level >= 1 && level <= kLevels; }

// The time byte of a level in a record file's contents; entries past the end hold no time.
int TimeIn(const std::string& bytes, int level) {
  const auto offset = static_cast<std::size_t>(level - 1);
  return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : kNoTime;
}

// Record files are named by the UTF-8 name as held: file names on Linux are bytes, and UTF-8 is
// what the desktop shows. The path of the record file a name already has, found without regard
// to letter case.
std::optional<std::string> ExistingRecordFile(const std::string& folder, const std::string& name) {
  if (!IsPortableFileName(name)) return std::nullopt;
  const std::optional<std::string> found = FindFileNoCase(folder, name + std::string(kExtension));
  if (!found) return std::nullopt;
  return folder + *found;
}

}  // namespace

bool IsPortableFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.size() + kExtension.size() > kMaxFileNameBytes) return false;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

int ReadOwnBestTime(const std::string& folder, const std::string& name, int level) {
  if (!IsLevel(level)) return kNoTime;
  const std::optional<std::string> path = ExistingRecordFile(folder, name);
  if (!path) return kNoTime;
  const std::optional<std::string> bytes = ReadFileBytes(*path, kLevels);
  return bytes ? TimeIn(*bytes, level) : kNoTime;
}

int ReadAbsoluteBestTime(const std::string& folder, int level) {
  if (!IsLevel(level)) return kNoTime;
  int best = kNoTime;
  // Listed in name order, so that every machine gives the same answer.
  for (const std::string& file : ListFiles(folder)) {
    if (file.size() < kExtension.size() ||
        FoldCase(file.substr(file.size() - kExtension.size())) != kExtension) {
      continue;
    }
    const std::optional<std::string> bytes = ReadFileBytes(folder + file, kLevels);
    if (!bytes) continue;
    const int time = TimeIn(*bytes, level);
    if (time > 0 && time < best) best = time;
  }
  return best;
}

RecordOutcome RecordLevelTime(const std::string& folder, const std::string& name, int level,
                              int seconds) {
  // A time of 0 or less cannot come from play and would read as "no time"; 255 and more do
  // not fit a byte.
  if (!IsLevel(level) || seconds < 1 || seconds >= kNoTime) return {};

  RecordOutcome outcome;
  const int absolute = ReadAbsoluteBestTime(folder, level);
  const int own = ReadOwnBestTime(folder, name, level);
  if (seconds < absolute && absolute < kNoTime) {
    outcome = {RecordKind::Absolute, absolute};
  } else if (seconds < own && own < kNoTime) {
    outcome = {RecordKind::Own, own};
  }

  if (seconds >= own || !IsPortableFileName(name)) return outcome;
  const std::optional<std::string> existing = ExistingRecordFile(folder, name);
  std::string entries;
  if (existing) {
    const std::optional<std::string> bytes = ReadFileBytes(*existing, kLevels);
    if (!bytes) return outcome;
    entries = *bytes;
  }
  // One write of all 75 entries, so that a crash leaves the old times or the new ones. A short
  // file made elsewhere is filled up with "no time"; a longer one keeps its tail. A level set's
  // folder of records is made with its first record.
  if (!existing) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  entries.resize(kLevels, static_cast<char>(kNoTime));
  entries[static_cast<std::size_t>(level - 1)] = static_cast<char>(seconds);
  WriteInPlace(existing ? *existing : folder + name + std::string(kExtension), entries);
  return outcome;
}

}  // namespace tumbrix
