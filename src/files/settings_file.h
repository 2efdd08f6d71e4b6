// The files the settings live in: "Instel.dat" (settings), "levels.dat" (levels ever reached)
// and "Tumbrix.ini" (the settings beyond the first two), and the locale that chooses the
// defaults of a first run.
#pragma once

#include <string>

#include "files/settings.h"

namespace tumbrix {

// True when the user's locale (LC_ALL, LC_MESSAGES, LANG, as the C library reads them) is
// Dutch of the Netherlands or Belgium.
bool UserLocaleIsDutch();

// Defaults for the locale, then the stored values where the files hold them. A short file
// keeps the defaults of its missing fields; a value out of its range keeps its default.
void LoadSettings(Settings& settings, const std::string& dataFolder, bool dutchLocale);
// Writes the files (the first two in place); errors are ignored. Names are cut to 255 characters.
void SaveSettings(const Settings& settings, const std::string& dataFolder);

}  // namespace tumbrix
