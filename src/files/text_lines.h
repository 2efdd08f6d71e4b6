// Line handling for the game's text files (Windows-1252, lines ending in CR LF or LF).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbrix {

// The lines of a text file, without their line ends; a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);
// The lines of a text file as far as its layout can hold them: at most maxLines lines, each cut
// to maxLineBytes bytes; a carriage return inside a line reads as a space, as the game writes
// it, so that no line read holds a line break. Bytes beyond maxLines full lines are never read, so
// an over-sized file costs no more than a full one. complete is false when lines were left unread.
struct BoundedLines {
  std::vector<std::string> lines;
  bool complete = true;
  bool lastLineEnded = true;  // the bytes read are empty or end in a line end
};
std::optional<BoundedLines> ReadBoundedLines(const std::string& path, std::size_t maxLines,
                                             std::size_t maxLineBytes);
// Without leading and trailing spaces.
std::string TrimSpaces(std::string_view text);

}  // namespace tumbrix
