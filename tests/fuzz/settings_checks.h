// Checks of the settings files shared by their fuzz targets.
#pragma once

#include "files/settings_file.h"
#include "fuzz_folder.h"

namespace tumbrix::fuzz {

// Every setting in its range, level 0 never reached, the art set never read from a file.
void CheckSettingRanges(const Settings& s);
// Saves, then checks the files against the settings: "Instel.dat" starts with the layout and
// keeps the old tail, "levels.dat" holds one 0/1 byte a level and keeps its old tail; loading
// gives the settings back, names as the code page holds them.
void CheckSaveRoundTrip(const FuzzFolder& folder, const Settings& settings);

}  // namespace tumbrix::fuzz
