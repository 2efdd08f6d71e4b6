// One visit to the level editor: the level being drawn, where it is saved (an own set and a
// level number), how it is test-played and proven (difficulty, mirroring), and the files behind
// the editor window: saving into an own set, opening an own or a shipped level, the recovery
// copy of unsaved work. The window only shows this and calls it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/language.h"
#include "game/level_editor.h"
#include "game/level_search.h"
#include "game/own_level_sets.h"

namespace tumbrix {

// What a finished proof says, for the window to show.
struct ProofAnswer {
  bool won = false;
  bool cancelled = false;
  int seconds = 0;                              // the win's time as the game records it
  int proposedLimit = 0;                        // by the rules of the difficulty's set
  std::vector<std::pair<int, int>> outOfReach;  // cells (0-based) the quick check points at
  std::string text;                             // "Winnable in N s." / "No win found." ...
};

class LevelEditorSession {
 public:
  LevelEditorSession(std::string appPath, std::string dataFolder, Language language);

  LevelEditor editor;
  std::string setName;  // the own set saved into
  int levelNumber = 1;  // 1..75
  int difficulty = 2;   // test play and proof
  bool mirror = false;
  // What the window showed, kept while a test play or a watched run has the screen: the last
  // proof's answer, marks and proposed limit, the status line, the cursor and the kind picked.
  std::string answer;
  std::vector<std::pair<int, int>> marks;
  int proposedLimit = 0;
  std::string status;
  int cursorColumn = 0, cursorRow = 0;
  char pickedCell = '#';
  // A recovery copy was found as the editor opened: the window offers it once.
  bool offerRecovery = false;

  const std::string& AppPath() const { return appPath_; }
  const std::string& DataFolder() const { return dataFolder_; }
  Language GetLanguage() const { return language_; }

  // The level as the game reads it, mirrored as chosen; nothing while it has no single ball.
  std::optional<std::vector<unsigned char>> Compiled() const;
  std::optional<LevelData> PlayedLevel() const;
  SearchedPlay Play() const { return {difficulty, mirror, {}}; }

  // Keeps the tape of a finished proof with the level (when it won) and says what it found.
  ProofAnswer TakeProof(const SearchResult& result, bool cancelled);

  // The winning run of the level as it is now (the last proof's, or the tape it was opened
  // with), ready to watch: its caption names it and its time. Nothing when there is none.
  std::optional<Tape> WinningRun() const;

  // The checks before saving, in the session's language, one line each ("All good." when none).
  std::vector<std::string> CheckLines() const;

  // Saves into setName as levelNumber; the answer in plain words, and true when it was saved.
  bool Save(std::string& answer);
  // The own sets and their levels (compiled as at start).
  std::vector<OwnSet> OwnSets() const { return CompileOwnSets(dataFolder_); }
  // Opens an own set's level, or a shipped one (difficulty 1..4, level 1..75) as a copy to be
  // saved into an own set. False, changing nothing, when it cannot be read.
  bool OpenOwn(const std::string& set, int number, std::string& answer);
  bool OpenShipped(int shippedDifficulty, int number, std::string& answer);
  void StartNew();
  // Imports a folder of sources as a new own set; on success the set and its first level are
  // chosen for opening. The answer in plain words, one line each (broken sources with their
  // line and column); true when a set was made.
  bool ImportFolder(const std::string& folder, std::vector<std::string>& lines);
  // The own sources that do not read and are left out of their sets, in plain words with their
  // line and column under one heading line; nothing when every source reads. The start tells
  // them only on standard error, so the editor shows them when it opens.
  std::vector<std::string> BrokenSourceLines(const std::vector<OwnSet>& sets) const;

  // The recovery copy: written while there is unsaved work (removed when there is none), and
  // offered at the next visit when the editor was left without saving (a crash, a kill).
  void KeepRecoveryCopy();
  std::optional<EditedLevel> RecoveryCopy() const;
  void DropRecoveryCopy();

 private:
  std::string appPath_;
  std::string dataFolder_;
  Language language_;
};

}  // namespace tumbrix
