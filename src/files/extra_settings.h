// Settings the game has beyond "Instel.dat": kept in a file of their own ("Tumbrix.ini" in the
// data folder), one "key=value" line each, so that the specified settings file keeps its
// layout byte for byte. Unknown keys and bad values are skipped; a missing file leaves the
// defaults.
#pragma once

#include <cstddef>
#include <string>

namespace tumbrix {

struct ExtraSettings {
  bool ShowStatusLine = false;  // time, flags, bombs and the player drawn during play
  bool GhostAlways = false;     // the ghost ball in every game type, not only the racing ones
  // The name of the player's own level set that new games play (UTF-8); empty for the game's
  // levels. One line of the file: no line break, at most kMaxExtraTextBytes.
  std::string LevelSet = {};  // an initializer, so that {flag, flag} still says it all

  bool operator==(const ExtraSettings&) const = default;
};

inline constexpr const char* kExtraSettingsFile = "Tumbrix.ini";
inline constexpr std::size_t kMaxExtraTextBytes = 255;

// The text of the file and back. Parsing starts from the defaults and takes each known flag
// with a value of 0 or 1, and each known text that fits one line of at most kMaxExtraTextBytes
// (a longer one, or one holding a control character, keeps the default); lines it does not know
// are left out.
std::string FormatExtraSettings(const ExtraSettings& extras);
ExtraSettings ParseExtraSettings(const std::string& text);

// Reads and writes the file in the data folder; a write replaces it atomically.
ExtraSettings LoadExtraSettings(const std::string& dataFolder);
bool SaveExtraSettings(const ExtraSettings& extras, const std::string& dataFolder);

}  // namespace tumbrix
