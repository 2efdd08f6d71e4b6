// Importing a folder of level sources as a new own level set: the folder's "s<n>.txt" sources
// that read are copied (with the tapes beside them) into a new set named after the folder, and
// compiled as at start; a source that does not read is reported with its line and column and
// left out. Nothing outside the data folder is written; the chosen folder is only read.
#pragma once

#include <string>
#include <vector>

#include "game/own_level_sets.h"

namespace tumbrix {

struct ImportedSet {
  enum class Outcome {
    Imported,     // a new set holds the good sources
    Unreadable,   // the folder cannot be listed (or is no folder)
    NoSources,    // no "s<n>.txt" in it
    AllBroken,    // sources, but none reads: no set was made
    CannotWrite,  // the new set could not be made in the data folder
  };
  Outcome outcome = Outcome::Unreadable;
  std::string name;                  // the new set's name (its folder's)
  std::vector<int> levels;           // the levels the new set holds, in order
  std::vector<BrokenSource> broken;  // the sources left out, by their path in the chosen folder
};

// The name for a new set wanted as `wanted`: made safe for a folder, and when a set of that
// name (in any case) exists, with " 2", " 3" ... added. "Import" stands in for a name that
// cannot be a folder's.
std::string FreeOwnSetName(const std::string& dataFolder, const std::string& wanted);

// Imports the folder as a new own set of the data folder.
ImportedSet ImportOwnSet(const std::string& dataFolder, const std::string& folder);

}  // namespace tumbrix
