// Settings the game has beyond "Instel.dat": kept in a file of their own ("Tumbrix.ini" in the
// data folder), one "key=value" line each, so that the specified settings file keeps its
// layout byte for byte. Unknown keys and bad values are skipped; a missing file leaves the
// defaults.
#pragma once

#include <string>

namespace tumbrix {

struct ExtraSettings {
  bool ShowStatusLine = false;  // time, flags, bombs and the player drawn during play
  bool GhostAlways = false;     // the ghost ball in every game type, not only the racing ones

  bool operator==(const ExtraSettings&) const = default;
};

inline constexpr const char* kExtraSettingsFile = "Tumbrix.ini";

// The text of the file and back. Parsing starts from the defaults and takes each known key
// with a value of 0 or 1; lines it does not know are left out.
std::string FormatExtraSettings(const ExtraSettings& extras);
ExtraSettings ParseExtraSettings(const std::string& text);

// Reads and writes the file in the data folder; a write replaces it atomically.
ExtraSettings LoadExtraSettings(const std::string& dataFolder);
bool SaveExtraSettings(const ExtraSettings& extras, const std::string& dataFolder);

}  // namespace tumbrix
