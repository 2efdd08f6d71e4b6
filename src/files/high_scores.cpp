#include "files/high_scores.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "files/codepage.h"
#include "files/file_io.h"
#include "files/name_length.h"
#include "files/text_lines.h"

namespace tumbrix {

namespace {

constexpr const char* kFileName = "scores.dat";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a score line: leading spaces skipped, then the longest leading part that forms
// a decimal number (sign, digits, fraction, exponent), rounded to nearest with halves to even.
// Nothing usable gives 0.
int ParseScore(std::string_view line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < line.size() && IsDigit(line[i])) ++i, ++digits;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && IsDigit(line[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  std::size_t end = i;
  bool tinyExponent = false;
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t j = i + 1;
    const bool minus = j < line.size() && line[j] == '-';
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    if (j < line.size() && IsDigit(line[j])) {
      while (j < line.size() && IsDigit(line[j])) ++j;
      end = j;
      tinyExponent = minus;
    }
  }
  double value = 0;
  const std::errc error =
      std::from_chars(line.data() + start, line.data() + end, value, std::chars_format::general).ec;
  if (error == std::errc::result_out_of_range) {
    // Beyond a double: huge unless the exponent makes it vanishingly small.
    value = tinyExponent ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (error != std::errc()) {
    return 0;
  }
  if (negative) value = -value;
  const double rounded = std::nearbyint(value);
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(rounded);
}

// A name is one line of the file, no longer than a name can be in any of the game's files.
std::string OneLine(const std::string& name) {
  std::string line = Utf8ToCp1252(name);
  if (line.size() > kMaxNameBytes) line.resize(kMaxNameBytes);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

HighScoreList LoadHighScores(const std::string& dataFolder) {
  HighScoreList list;
  // Two lines a rank, each no longer than a name: what a larger file holds beyond that is
  // never read.
  const std::optional<BoundedLines> file =
      ReadBoundedLines(dataFolder + kFileName, 2 * list.names.size(), kMaxNameBytes);
  if (!file) return list;
  const std::vector<std::string>& lines = file->lines;
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    if (2 * i < lines.size()) list.names[i] = Cp1252ToUtf8(lines[2 * i]);
    if (2 * i + 1 < lines.size()) list.values[i] = ParseScore(lines[2 * i + 1]);
  }
  return list;
}

void AddHighScore(HighScoreList& list, const std::string& name, int score) {
  for (std::size_t i = 0; i < list.values.size(); ++i) {
    if (list.values[i] >= score) continue;
    for (std::size_t j = list.values.size() - 1; j > i; --j) {
      list.names[j] = list.names[j - 1];
      list.values[j] = list.values[j - 1];
    }
    list.names[i] = name;
    list.values[i] = score;
    return;
  }
}

bool SaveHighScores(const std::string& dataFolder, const HighScoreList& list) {
  std::string out;
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    out += OneLine(list.names[i]) + "\r\n";
    const int value = list.values[i];
    out += (value >= 0 ? " " : "") + std::to_string(value) + " \r\n";
  }
  return ReplaceFile(dataFolder + kFileName, out);
}

}  // namespace tumbrix
