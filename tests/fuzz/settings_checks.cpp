// What every load of the settings files must give, and what a save must write: shared by the
// "Instel.dat" and "levels.dat" fuzz targets.
#include "settings_checks.h"

#include <algorithm>

#include "files/codepage.h"

namespace tumbrix::fuzz {

// Names are measured in code page bytes, because one length byte stores each name and so caps it
// at 255.
void CheckSettingRanges(const Settings& s) {
  for (int p = 1; p <= 2; ++p) {
    Check(Utf8ToCp1252(s.PlayerName[p]).size() <= 255, "a name longer than its length byte");
  }
  Check(kStartLevelRange.Holds(s.StartLevel), "start level out of range");
  Check(kLanguageRange.Holds(static_cast<int>(s.Language)), "language out of range");
  for (int p = 1; p <= 2; ++p) {
    Check(kDifficultyRange.Holds(s.PlayerDifficulty[p]), "difficulty out of range");
  }
  Check(kGameTypeRange.Holds(s.GameType1) && kGameTypeRange.Holds(s.GameType2),
        "game type out of range");
  for (int v : s.Volume) Check(kVolumeRange.Holds(v), "volume out of range");
  // Levels count from 1, so slot 0 must never be set by a load.
  Check(!s.LevelReached[0], "level 0 reached");
  Check(!s.Nostalgia, "the art set came from a file");
}

namespace {

// A name as the code page holds it: the bytes it cannot name read back as "?".
std::string Stored(const std::string& name) { return Cp1252ToUtf8(Utf8ToCp1252(name)); }

// Names are compared as the code page can hold them, since a save goes through it. Extras are
// checked separately after reloading.
bool SameStored(const Settings& a, const Settings& b) {
  return Stored(a.PlayerName[1]) == Stored(b.PlayerName[1]) &&
         Stored(a.PlayerName[2]) == Stored(b.PlayerName[2]) && a.StartLevel == b.StartLevel &&
         a.Language == b.Language && a.TwoPlayers == b.TwoPlayers &&
         a.PlayerDifficulty == b.PlayerDifficulty && a.PlayerMirror == b.PlayerMirror &&
         a.SoundOn == b.SoundOn && a.EnvironmentOn == b.EnvironmentOn && a.MusicOn == b.MusicOn &&
         a.GameType1 == b.GameType1 && a.GameType2 == b.GameType2 &&
         a.OptionsAtNewGame == b.OptionsAtNewGame && a.Volume == b.Volume &&
         a.LevelReached == b.LevelReached;
}

}  // namespace

// Reads both old files before saving, so the checks below can confirm that their tails beyond the
// written layout survive.
void CheckSaveRoundTrip(const FuzzFolder& folder, const Settings& settings) {
  const std::string oldInstel = folder.Read("Instel.dat");
  const std::string oldLevels = folder.Read("levels.dat");
  SaveSettings(settings, folder.AppPath());
  // Besides the two data files, a save may also create "Tumbrix.ini"; any other entry fails the
  // check.
  folder.CheckOnly({"Instel.dat", "levels.dat", "Tumbrix.ini"});

  const std::string instel = folder.Read("Instel.dat");
  const std::size_t l1 = Utf8ToCp1252(settings.PlayerName[1]).size();
  const std::size_t l2 = Utf8ToCp1252(settings.PlayerName[2]).size();
  // 18 fixed bytes plus both names: two 8-byte names give 34, the length of the default file in
  // the levels fuzzer.
  const std::size_t written = 18 + l1 + l2;
  Check(instel.size() == std::max(written, oldInstel.size()), "Instel.dat has the wrong length");
  // Everything past the written layout must equal the old file from that offset on. Example: old
  // 40 bytes, written 34, so bytes 34..39 must match; a shorter old file leaves both sides empty.
  Check(instel.compare(written, std::string::npos, oldInstel,
                       std::min(written, oldInstel.size())) == 0,
        "Instel.dat lost its old tail");
  const std::string levels = folder.Read("levels.dat");
  Check(levels.size() == std::max<std::size_t>(75, oldLevels.size()),
        "levels.dat has the wrong length");
  // Byte k holds level k+1 as exactly 0 or 1, whatever nonzero value was there before.
  for (std::size_t k = 0; k < 75; ++k) {
    Check(levels[k] == (settings.LevelReached[k + 1] ? 1 : 0), "a level flag byte is not 0 or 1");
  }

  Settings back;
  // Reloads with the Dutch flag taken from the saved language, so the load uses the same setting
  // the save was made with.
  LoadSettings(back, folder.AppPath(), settings.Language == Language::Dutch);
  Check(SameStored(back, settings), "saved settings read back differently");
  Check(back.Extras == settings.Extras, "the extra settings read back differently");
}

}  // namespace tumbrix::fuzz
