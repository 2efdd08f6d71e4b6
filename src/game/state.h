// The whole shared game state: the level in play, the level's header, the players and the game
// in progress, the program's status and its folders. One instance lives for the run and every
// part works on it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/level_count.h"
#include "game/level_ending.h"
#include "game/level_play.h"
#include "game/play_overlay.h"
#include "game/run_recorder.h"

namespace tumbrix {

class GhostBall;

struct GameState {
  // The level being played, tick by tick.
  LevelPlay play;
  // The keys of the level in play, kept as a run when it ends.
  RunRecorder recorder;
  // The run raced in the level in play, if any, and what is drawn over the play.
  std::shared_ptr<GhostBall> ghost;
  PlayOverlay overlay;
  // A run is being watched (or the title's demo plays): the steering keys do not steer it.
  bool Watching = false;
  WatchControls watch;

  // --- the level's header
  // --------------------------------------------------------------------------
  std::string LevelTitle;                                         // UTF-8
  std::uint32_t LevelColour = 0;                                  // 0xRRGGBB
  std::string HazardObject, FlagObject, BrickObject, WallObject;  // "objectNN"
  std::string LevelBackgroundName;                                // "objectNN00.bmp"

  // --- status ------------------------------------------------------------------------------------
  bool StartingUp = true;  // until the title shows: no menu, no keys, no closing
  bool GameActive = false;
  bool StopRequested = false;
  bool SavedTimerEnabled = false;
  // Beyond the specified game: how the last level ended, the end-of-level caption being up (a
  // typed key then only cuts it short), and play held while the main window has lost the focus.
  LevelEnding LastLevelEnding = LevelEnding::None;
  bool EndCaptionShown = false;
  bool FocusPaused = false;
  bool LevelInPlay = false;  // from a level's first tick to its end: what the status line speaks of
  int OpenGameDialogs = 0;   // windows open over the frozen game (their focus is the game's own)

  // --- the game and its players ------------------------------------------------------------------
  int CurrentPlayer = 1;
  std::vector<int> PlayerLevel;                  // index 1..n, element 0 unused
  std::vector<int> PlayerScore;                  // index 1..n, element 0 unused
  std::array<std::string, 101> LevelBackground;  // 1..75 filled at start-up
  bool QuitAnswer = false;
  std::string AppPath;  // program folder with a trailing "/": the levels, pictures, sounds, music
  // Where the settings, names, best times and top ten are read and written, with a trailing
  // "/"; empty means AppPath (see files/data_folder.h).
  std::string DataPath;
  const std::string& DataFolder() const { return DataPath.empty() ? AppPath : DataPath; }

  std::string ArtFolder = "2004/";  // "2004/" or "1994/"
};

}  // namespace tumbrix
