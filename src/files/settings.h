// The player's settings, their defaults and ranges: a plain value. The files they live in are
// read and written by files/settings_file.h.
#pragma once

#include <array>
#include <string>

#include "files/extra_settings.h"
#include "files/language.h"
#include "files/level_count.h"

namespace tumbrix {

// The inclusive range a setting's value must lie in; a stored value outside it is not taken.
struct SettingRange {
  int low, high;
  constexpr bool Holds(int value) const { return value >= low && value <= high; }
};
constexpr SettingRange kStartLevelRange{1, kLevelCount};
constexpr SettingRange kLanguageRange{0, kLanguageCount - 1};  // by Language
constexpr SettingRange kDifficultyRange{1, 4};                 // easy, normal, hard, extremely hard
constexpr SettingRange kGameTypeRange{0, 3};
constexpr SettingRange kVolumeRange{0, 100};

// The three volumes, by their index in Settings::Volume.
enum VolumeSlot : int { kVolumeEffects = 0, kVolumeEnvironment = 1, kVolumeMusic = 2 };

struct Settings {
  std::array<std::string, 3> PlayerName{"", "Player 1", "Player 2"};  // 1 and 2 used, UTF-8
  int StartLevel = 1;                                                 // 1..75
  // Qualified: inside the struct the name Language is the member's.
  tumbrix::Language Language = tumbrix::Language::English;
  bool TwoPlayers = false;
  std::array<int, 3> PlayerDifficulty{0, 2, 2};  // 1 easy .. 4 extremely hard
  std::array<bool, 3> PlayerMirror{false, false, true};
  bool SoundOn = true;
  bool EnvironmentOn = true;
  bool MusicOn = true;
  int GameType1 = 0;  // 0..3, one-player games
  int GameType2 = 1;  // 0..3, two-player games
  bool OptionsAtNewGame = true;
  std::array<int, 3> Volume{100, 100, 75};           // by VolumeSlot; 0..100
  std::array<bool, kLevelCount + 1> LevelReached{};  // 1..75
  bool Nostalgia = false;                            // 1994 art and sound set; never stored
  ExtraSettings Extras;                              // kept in a file of their own
  // The folder of the player's own level set chosen for the games of this run, with its
  // trailing "/"; empty for the game's own sets. Never stored.
  std::string OwnLevelSet;
};

}  // namespace tumbrix
