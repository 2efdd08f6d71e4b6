// "Namen.dat": every player name used, one a line, in the order first used.
#pragma once

#include <string>
#include <vector>

namespace tumbrix {

// The stored names, trimmed, without blank lines; empty when the file cannot be read.
std::vector<std::string> ReadPlayerNames(const std::string& dataFolder);
// Appends name unless it is one of the four default names or already stored (trimmed, any
// letter case). A name that is not a default name is trimmed in place first.
void AddPlayerName(const std::string& dataFolder, std::string& name);

}  // namespace tumbrix
