#include "files/extra_settings.h"

#include <sstream>
#include <utility>

#include "files/file_io.h"

namespace tumbrix {
namespace {

// Big enough for every key many times over; a larger file is read only this far.
constexpr std::size_t kMaxExtraSettingsBytes = 64 * 1024;

// Each stored flag by its key; a new setting is one more line here.
template <typename Visit>
void ForEachFlag(ExtraSettings& extras, Visit visit) {
  visit("ShowStatusLine", extras.ShowStatusLine);
  visit("GhostAlways", extras.GhostAlways);
}

// Each stored text by its key.
template <typename Visit>
void ForEachText(ExtraSettings& extras, Visit visit) {
  visit("LevelSet", extras.LevelSet);
}

// A text is kept only whole and on its line: a control character (a line break above all)
// would make the file read back differently.
bool IsStorableText(const std::string& text) {
  if (text.size() > kMaxExtraTextBytes) return false;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string FormatExtraSettings(const ExtraSettings& extras) {
  ExtraSettings copy = extras;
  std::string out = "# Tumbrix 2004: settings beyond Instel.dat\n";
  ForEachFlag(copy, [&out](const char* key, bool& value) {
    out += key;
    out += value ? "=1\n" : "=0\n";
  });
  ForEachText(copy, [&out](const char* key, std::string& value) {
    out += key;
    out += '=';
    if (IsStorableText(value)) out += value;
    out += '\n';
  });
  return out;
}

ExtraSettings ParseExtraSettings(const std::string& text) {
  ExtraSettings extras;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    ForEachText(extras, [&](const char* name, std::string& text) {
      if (key == name && IsStorableText(value)) text = value;
    });
    if (value != "0" && value != "1") continue;
    ForEachFlag(extras, [&](const char* name, bool& flag) {
      if (key == name) flag = value == "1";
    });
  }
  return extras;
}

ExtraSettings LoadExtraSettings(const std::string& dataFolder) {
  const std::optional<std::string> text =
      ReadFileBytes(dataFolder + kExtraSettingsFile, kMaxExtraSettingsBytes);
  return text ? ParseExtraSettings(*text) : ExtraSettings{};
}

bool SaveExtraSettings(const ExtraSettings& extras, const std::string& dataFolder) {
  return ReplaceFile(dataFolder + kExtraSettingsFile, FormatExtraSettings(extras));
}

}  // namespace tumbrix
