// The player's own level sets: one folder per set below "eigen/" in the data folder, holding
// level sources "s<n>.txt" with the compiled level "s<n>.bal" and the winning tape "s<n>.tape"
// beside each. Never in the program folder; the shipped sets are never written. At start the
// sources are read and compiled again, and a broken one is reported and left out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/level_editor.h"

namespace tumbrix {

// The folder of all own sets, with a trailing "/".
std::string OwnSetsFolder(const std::string& dataFolder);

// The folder name of a set the player named: nothing for an empty name, ".", "..", or a name
// with a path separator; other characters a file name cannot hold become "_".
std::optional<std::string> OwnSetFolderName(const std::string& name);

// The set's folder, with a trailing "/" ("" for a name that cannot be a set).
std::string OwnSetFolder(const std::string& dataFolder, const std::string& name);

// The numbers of the levels a set folder holds a source for, in order.
std::vector<int> OwnSetSourceNumbers(const std::string& setFolder);

// Saves a level into the set as level number (1..75): its source, its compiled level when the
// map holds a ball, and its winning tape when it has one (a stale tape is removed). Makes the
// folders it needs. False when a file could not be written.
bool SaveOwnLevel(const std::string& dataFolder, const std::string& setName, int number,
                  const EditedLevel& level);

// A set's level read back (its tape with it), or nothing with the reason.
std::optional<EditedLevel> LoadOwnLevel(const std::string& setFolder, int number,
                                        SourceError& error);

// A source that did not read: which file and where.
struct BrokenSource {
  std::string file;  // the path of the source
  SourceError error;
};

// One own set as found at start: its name (the folder's), its folder and the numbers of the
// levels that read and compiled, in order; the broken sources are left out of them.
struct OwnSet {
  std::string name;
  std::string folder;
  std::vector<int> levels;
  std::vector<BrokenSource> broken;
};

// A level source file read and checked: the level, or nothing with where it broke ("cannot be
// read" at line 0 when the file cannot). Its text goes to `text` when asked for.
std::optional<EditedLevel> ReadLevelSourceFile(const std::string& path, SourceError& error,
                                               std::string* text = nullptr);

// Reads every own set, compiles each good source into its ".bal" (rewritten only when it
// differs) and removes the ".bal" of a source that no longer reads, so that it cannot be played.
// Sets in name order; a set without a good level is listed too, with its broken sources.
std::vector<OwnSet> CompileOwnSets(const std::string& dataFolder);

// The levels of an own set reached in play: a "levels.dat" in the set's folder, of the format
// the game keeps its own in (one byte per level 1..75, 1 when reached).
std::array<bool, 76> OwnLevelsReached(const std::string& setFolder);
void MarkOwnLevelReached(const std::string& setFolder, int level);

// The file the editor keeps its unsaved work in, below the data folder.
std::string EditorRecoveryPath(const std::string& dataFolder);

}  // namespace tumbrix
