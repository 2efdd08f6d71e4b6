#include "game/level_source.h"

#include <algorithm>
#include <sstream>

#include "files/codepage.h"
#include "game/level_loader.h"

namespace tumbrix {
namespace {

// Strips spaces, tabs and carriage returns from both ends; a line of nothing else gives "".
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// stoi throws on text with no leading number or one beyond int, and that becomes false; requiring
// used == size also refuses trailing text, so "12x" fails although stoi reads 12.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size() && value >= low && value <= high;
  } catch (...) {
    return false;
  }
}

// The first header pick (a, b) that names a picture set.
std::pair<int, int> PickFor(int set) {
  // a and b each run over 13 values, 1, 22, … 253; the first pair in that order that SpriteNumber
  // maps to the set wins, and {0, 0} means none did.
  for (int a = 1; a <= 253; a += 21) {
    for (int b = 1; b <= 253; b += 21) {
      if (SpriteNumber(a, b) == set) return {a, b};
    }
  }
  return {0, 0};
}

// Ball, lift and empty cells all compile to a space, because the ball and lift are written as
// positions after the grid; any other accepted cell character is written as its own byte.
unsigned char CellByte(char ch) {
  switch (ch) {
    case '#': return 178;
    case '+': return 176;
    case '.':
    case '@':
    case '=': return ' ';
    default: return static_cast<unsigned char>(ch);
  }
}

}  // namespace

bool ParseLevelSource(const std::string& text, LevelSource& level, std::string& error) {
  // The size is checked before any line is read.
  if (text.size() > kMaxLevelSourceBytes) {
    error =
        "larger than a level source can be (" + std::to_string(kMaxLevelSourceBytes) + " bytes)";
    return false;
  }
  std::istringstream in(text);
  std::string line;
  bool inMap = false;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Lines from CRLF files lose their carriage return here, so rows keep exactly 16 characters.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (inMap) {
      // Once 'map:' is seen there is no way back: every later non-blank line must be a row, so a
      // key after the map fails the length or cell check.
      if (Trim(line).empty()) continue;
      if (line.size() != 16) {
        error = "line " + std::to_string(lineNumber) + ": a map row has 16 cells";
        return false;
      }
      for (char ch : line) {
        if (std::string(kSourceCells).find(ch) == std::string::npos) {
          error =
              "line " + std::to_string(lineNumber) + ": unknown cell '" + std::string(1, ch) + "'";
          return false;
        }
      }
      level.map.push_back(line);
      continue;
    }
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';') continue;
    const auto colon = trimmed.find(':');
    if (colon == std::string::npos) {
      error = "line " + std::to_string(lineNumber) + ": expected 'key: value'";
      return false;
    }
    // Only the first colon splits, so a title may hold colons of its own.
    const std::string key = Trim(trimmed.substr(0, colon));
    const std::string value = Trim(trimmed.substr(colon + 1));
    bool ok = true;
    if (key == "title")
      level.title = value;
    else if (key == "hint" || key == "hint_en") {
      // An over-long hint is stored, but ok turns false and the parse fails on this line.
      ok = value.size() <= kMaxHintBytes;
      (key == "hint" ? level.hint : level.hintEn) = value;
    } else if (key == "colour")
      ok = ParseNumber(value, 0, 15, level.colour);
    else if (key == "hazard")
      ok = ParseNumber(value, 1, 61, level.hazard);
    else if (key == "flag")
      ok = ParseNumber(value, 1, 61, level.flag);
    else if (key == "brick")
      ok = ParseNumber(value, 1, 61, level.brick);
    else if (key == "wall")
      ok = ParseNumber(value, 1, 61, level.wall);
    else if (key == "time")
      ok = ParseNumber(value, 1, 255, level.time);
    else if (key == "lift") {
      // Any value other than "up" or "down" fails the parse.
      ok = value == "up" || value == "down";
      level.liftDirection = value == "up" ? 0 : 1;
    } else if (key == "map")
      inMap = true;
    else
      ok = false;
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + ": bad '" + key + "'";
      return false;
    }
  }
  // Exactly 10 rows; blank lines in the map do not count.
  if (level.map.size() != 10) {
    error = "the map has 10 rows";
    return false;
  }
  int balls = 0, lifts = 0;
  for (const std::string& row : level.map) {
    for (char ch : row) {
      balls += ch == '@';
      lifts += ch == '=';
    }
  }
  if (balls != 1 || lifts > 1) {
    error = "the map holds one ball start '@' and at most one lift '='";
    return false;
  }
  // Measured in Windows-1252 bytes, because the compiled title carries a one-byte length.
  if (Utf8ToCp1252(level.title).size() > 255) {
    error = "the title is longer than 255 characters";
    return false;
  }
  return true;
}

// Expects a source that ParseLevelSource accepted, with 10 rows of 16. The order is: the
// length-prefixed title, the colour, four picture pairs, 160 cell bytes, five lift bytes, three
// ball bytes, then the time.
std::vector<unsigned char> CompileLevel(const LevelSource& level) {
  std::vector<unsigned char> bytes;
  const std::string title = Utf8ToCp1252(level.title);
  bytes.push_back(static_cast<unsigned char>(title.size()));
  bytes.insert(bytes.end(), title.begin(), title.end());
  bytes.push_back(static_cast<unsigned char>(level.colour));
  for (int set : {level.hazard, level.flag, level.brick, level.wall}) {
    const auto [a, b] = PickFor(set);
    bytes.push_back(static_cast<unsigned char>(a));
    bytes.push_back(static_cast<unsigned char>(b));
  }
  // liftColumn stays 0 when the map has no '=', and that is what chooses the five zero bytes
  // below.
  int ballColumn = 1, ballRow = 1, liftColumn = 0, liftRow = 0;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 16; ++c) {
      const char ch = level.map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      bytes.push_back(CellByte(ch));
      if (ch == '@') ballColumn = c + 1, ballRow = r + 1;
      if (ch == '=') liftColumn = c + 1, liftRow = r + 1;
    }
  }
  // Positions count 20 per cell from the first playing cell; x is split over two bytes.
  auto pushX = [&bytes](int column) {
    // For example, column 5 gives x = 80, written as 40 and 40; column 1 gives 0 and 0.
    const int x = 20 * (column - 1);
    bytes.push_back(static_cast<unsigned char>(x / 2));
    bytes.push_back(static_cast<unsigned char>(x - x / 2));
  };
  // A lift is written as 1, its direction, two x bytes and y; a map without a lift gets five
  // zeros.
  if (liftColumn > 0) {
    bytes.push_back(1);
    bytes.push_back(static_cast<unsigned char>(level.liftDirection));
    pushX(liftColumn);
    bytes.push_back(static_cast<unsigned char>(20 * (liftRow - 1)));
  } else {
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0});
  }
  pushX(ballColumn);
  // Row 3 gives y = 40.
  bytes.push_back(static_cast<unsigned char>(20 * (ballRow - 1)));
  bytes.push_back(static_cast<unsigned char>(level.time));
  return bytes;
}

// The lift line is written only when the map holds '=', matching ParseLevelSource, which only
// needs it then.
std::string FormatLevelSource(const LevelSource& level) {
  std::ostringstream out;
  out << "title: " << level.title << "\n";
  out << FormatLevelHint(level);
  out << "colour: " << level.colour << "\n";
  out << "hazard: " << level.hazard << "\n";
  out << "flag: " << level.flag << "\n";
  out << "brick: " << level.brick << "\n";
  out << "wall: " << level.wall << "\n";
  out << "time: " << level.time << "\n";
  const bool lift = std::any_of(level.map.begin(), level.map.end(), [](const std::string& row) {
    return row.find('=') != std::string::npos;
  });
  if (lift) out << "lift: " << (level.liftDirection == 0 ? "up" : "down") << "\n";
  out << "map:\n";
  for (const std::string& row : level.map) out << row << "\n";
  return out.str();
}

std::optional<LevelSource> DecompileLevel(std::span<const unsigned char> bytes,
                                          std::string& error) {
  const LevelData data = ReadLevel(bytes, false);
  auto fail = [&error](const std::string& why) {
    error = why;
    return std::nullopt;
  };
  LevelSource level;
  // A byte that Windows-1252 leaves undefined reads as a replacement character, which a source
  // cannot write back as that byte.
  if (Cp1252ToUtf8(Utf8ToCp1252(data.title)) != data.title) {
    return fail("the title holds a byte that stands for no character");
  }
  level.title = data.title;
  // The source colour is the value's index in kLevelPalette; a value not found there is refused.
  const auto colour =
      std::find(kLevelPalette.begin(), kLevelPalette.end(), data.colour.value_or(~0u));
  if (colour == kLevelPalette.end()) return fail("the colour is not one of the 16");
  level.colour = static_cast<int>(colour - kLevelPalette.begin());
  int* sets[] = {&level.hazard, &level.flag, &level.brick, &level.wall};
  for (std::size_t k = 0; k < 4; ++k) {
    if (data.pictureSets[k] == 0) return fail("a picture pair names no picture set");
    *sets[k] = data.pictureSets[k];
  }
  if (data.timeLimit < 1) return fail("the time limit is 0");
  level.time = data.timeLimit;

  // The map starts all empty; ball and lift are placed on it after the cells are filled.
  level.map.assign(kFieldRows, std::string(kFieldColumns, '.'));
  for (int r = 1; r <= kFieldRows; ++r) {
    for (int c = 1; c <= kFieldColumns; ++c) {
      char& cell = level.map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      // Flag, bomb, hazard and exit keep their tile code as the source character; any other code
      // has no source form and is refused.
      switch (const int code = data.Cell(c, r)) {
        case kTileWall: cell = '#'; break;
        case kTileBrick: cell = '+'; break;
        case kTileSpace: cell = '.'; break;
        case kTileFlag:
        case kTileBomb:
        case kTileHazard:
        case kTileExit: cell = static_cast<char>(code); break;
        default:
          return fail("cell " + std::to_string(c) + "," + std::to_string(r) + " holds code " +
                      std::to_string(code) + ", which no source cell stands for");
      }
    }
  }
  // A position names a cell when it lies on the cell's grid; the cell it names is empty.
  auto place = [&](int x, int y, char mark) -> bool {
    if (x % kCellUnitsX != 0 || y % kCellUnitsY != 0) return false;
    const int c = x / kCellUnitsX, r = y / kCellUnitsY;
    if (c < 1 || c > kFieldColumns || r < 1 || r > kFieldRows) return false;
    char& cell = level.map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    if (cell != '.') return false;
    cell = mark;
    return true;
  };
  // Unlike the lift, the ball's position has 50 and 70 taken off before it is matched to a cell.
  if (!place(data.ballX - 50, data.ballY - 70, '@')) {
    return fail("the ball does not start on an empty cell of the field");
  }
  if (data.liftVY != 0) {
    // A speed of -10 is a lift going up (direction 0) and 10 one going down (1); any other speed
    // is refused.
    if (data.liftVY != -10 && data.liftVY != 10) return fail("the lift moves neither up nor down");
    level.liftDirection = data.liftVY < 0 ? 0 : 1;
    if (!place(data.liftX, data.liftY, '=')) {
      return fail("the lift does not start on an empty cell of the field");
    }
  } else if (data.liftX != 0 || data.liftY != 0) {
    // A lift with no speed must have no position either.
    return fail("the lift does not move");
  }
  return level;
}

// Only non-empty hints get a line, so a level without hints gives "".
std::string FormatLevelHint(const LevelSource& level) {
  std::string text;
  if (!level.hint.empty()) text += "hint: " + level.hint + "\n";
  if (!level.hintEn.empty()) text += "hint_en: " + level.hintEn + "\n";
  return text;
}

// Lines without a colon and unknown keys are skipped, and a later line with the same key
// overwrites an earlier one.
LevelHint ParseLevelHint(const std::string& text) {
  LevelHint hint;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    // Unlike ParseLevelSource, an over-long hint is cut, not refused. If a two-byte character sits
    // at kMaxHintBytes - 1 and kMaxHintBytes, end steps back one, and both of its bytes are
    // dropped.
    if (value.size() > kMaxHintBytes) {
      // Cut before a UTF-8 continuation byte never splits a character.
      std::size_t end = kMaxHintBytes;
      while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
      value.resize(end);
    }
    if (key == "hint") hint.dutch = value;
    if (key == "hint_en") hint.english = value;
  }
  return hint;
}

}  // namespace tumbrix
