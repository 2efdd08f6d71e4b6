/*
 * Splits text into lines, and reads a file only as far as a given number of lines of a given
 * length could fill it, cutting each line and turning stray carriage returns into spaces.
 */
#include "files/text_lines.h"

#include <algorithm>

#include "files/file_io.h"

namespace tumbrix {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only the CR just before an LF is dropped: "a\r\r\nb" gives "a\r" and "b". A final LF adds no
    // empty line, so "a\n" gives one line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = next;
  }
  return lines;
}

std::optional<BoundedLines> ReadBoundedLines(const std::string& path, std::size_t maxLines,
                                             std::size_t maxLineBytes) {
  const std::size_t bound = maxLines * (maxLineBytes + 2);  // each line with its CR LF
  // One byte past the bound is read only to detect a larger file. With maxLines 2 and maxLineBytes
  // 3 the bound is 10, and an 11th byte clears complete.
  const std::optional<std::string> bytes = ReadFileBytes(path, bound + 1);
  if (!bytes) return std::nullopt;
  BoundedLines read;
  read.complete = bytes->size() <= bound;
  const std::string_view text = std::string_view(*bytes).substr(0, bound);
  read.lastLineEnded = text.empty() || text.back() == '\n';
  read.lines = SplitLines(text);
  if (read.lines.size() > maxLines) {
    read.lines.resize(maxLines);
    read.complete = false;
  }
  for (std::string& line : read.lines) {
    if (line.size() > maxLineBytes) line.resize(maxLineBytes);
    std::replace(line.begin(), line.end(), '\r', ' ');
  }
  return read;
}

std::string TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace tumbrix
