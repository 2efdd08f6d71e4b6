// Line handling for the game's text files (Windows-1252, lines ending in CR LF or LF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumbrix {

// The lines of a text file, without their line ends; a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);
// Without leading and trailing spaces.
std::string TrimSpaces(std::string_view text);

}  // namespace tumbrix
