/*
 * Turns codec errors into a line, column and message, checks a level's map for missing or sealed
 * pieces, and guards compilation. LevelEditor keeps the edited level with bounded undo and redo
 * stacks: each change calls Remember first to snapshot the level as it was, edits of one text
 * field in a row merge into one step, and a stroke repaints from its starting snapshot on every
 * move so it costs one step. Map, deadly set and lift changes drop the level's proof.
 */
#include "game/level_editor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "game/texts.h"

namespace tumbrix {

namespace {

// Blanks are spaces and tabs only; an all-blank text gives the empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The line number a codec error names ("line 7: ..."), 0 when it names none.
int ErrorLine(const std::string& error) {
  if (!StartsWith(error, "line ")) return 0;
  return std::atoi(error.c_str() + 5);
}

// The column a codec error on a line points at: the odd cell of a map row, the end of a row of
// the wrong length, the value of a bad key.
int ErrorColumn(const std::string& error, const std::string& line) {
  // The first character outside kSourceCells gives its 1-based column; a row without one falls
  // through to the checks below.
  if (error.find("unknown cell") != std::string::npos) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (std::string(kSourceCells).find(line[i]) == std::string::npos) return int(i) + 1;
    }
  }
  // One past the row's end, capped: a row of 10 characters, shorter than kFieldColumns, gives 11,
  // and a longer row gives kFieldColumns + 1.
  if (error.find("a map row has 16 cells") != std::string::npos) {
    return int(std::min<std::size_t>(line.size(), kFieldColumns)) + 1;
  }
  // For a "key: value" line, the first non-blank after the colon: in "time:  x" the colon is at
  // index 4 and the value at 7, so column 8; nothing after the colon points just past it.
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    const auto value = line.find_first_not_of(" \t", colon + 1);
    return int(value == std::string::npos ? colon + 2 : value + 1);
  }
  const auto first = line.find_first_not_of(" \t");
  return first == std::string::npos ? 1 : int(first) + 1;
}

}  // namespace

// Kind numbers follow SetPictureSet's order: 0 deadly tile, 1 flag, 2 brick, 3 wall; any other
// kind offers nothing.
std::vector<int> PictureSetChoices(int kind) {
  switch (kind) {
    case 0: return {1, 6, 8, 30};
    case 1: return {3, 9, 12, 13, 14, 15, 16, 18, 19, 20, 23, 24};
    case 2: return {25, 26, 27, 28, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43};
    case 3: {
      std::vector<int> walls{4, 17, 21, 22, 29, 31, 38, 39};
      for (int set = 44; set <= 61; ++set) walls.push_back(set);
      return walls;
    }
    default: return {};
  }
}

EditedLevel BlankLevel() {
  EditedLevel level;
  level.source.brick = 25;  // the codec's default set is a flag's
  // An all-empty field with the ball start top left and the exit bottom right, so the map passes
  // the ball and exit checks.
  level.source.map.assign(kFieldRows, std::string(kFieldColumns, '.'));
  level.source.map.front()[0] = '@';
  level.source.map.back()[kFieldColumns - 1] = '*';
  return level;
}

std::string FormatEditedLevel(const EditedLevel& level) { return FormatLevelSource(level.source); }

std::optional<EditedLevel> ParseEditedLevel(const std::string& text, SourceError& error) {
  EditedLevel level;
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
  }
  std::string why;
  if (!ParseLevelSource(text, level.source, why)) {
    error.line = ErrorLine(why);
    error.column = 0;
    if (error.line >= 1 && error.line <= int(lines.size())) {
      std::string line = lines[std::size_t(error.line - 1)];
      // getline leaves a CRLF text's '\r' on the line, where it would count as a cell in the
      // column search.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      error.column = ErrorColumn(why, line);
    }
    const auto colon = why.find(": ");
    error.message = error.line > 0 && colon != std::string::npos ? why.substr(colon + 2) : why;
    return std::nullopt;
  }
  return level;
}

// Positions are kept as (column, row); a duplicate ball or lift is reported at the second one in
// reading order.
std::vector<LevelCheck> CheckLevel(const EditedLevel& level) {
  const auto& map = level.source.map;
  std::vector<LevelCheck> checks;
  std::vector<std::pair<int, int>> balls, exits, lifts, flags;
  for (int r = 0; r < int(map.size()); ++r) {
    for (int c = 0; c < int(map[std::size_t(r)].size()); ++c) {
      switch (map[std::size_t(r)][std::size_t(c)]) {
        case '@': balls.emplace_back(c, r); break;
        case '*': exits.emplace_back(c, r); break;
        case '=': lifts.emplace_back(c, r); break;
        case 'l': flags.emplace_back(c, r); break;
        default: break;
      }
    }
  }
  if (balls.empty()) checks.push_back({LevelProblem::NoBall});
  if (balls.size() > 1)
    checks.push_back({LevelProblem::SeveralBalls, balls[1].first, balls[1].second});
  if (exits.empty()) checks.push_back({LevelProblem::NoExit});
  if (lifts.size() > 1)
    checks.push_back({LevelProblem::SeveralLifts, lifts[1].first, lifts[1].second});
  // The reach test runs only with exactly one ball; it spreads in four directions through every
  // cell but '#', so lifts, hazards and all other cells count as open.
  if (balls.size() == 1) {
    // Every cell the ball could reach if it went anywhere but through solid walls.
    std::array<bool, kFieldColumns * kFieldRows> reached{};
    std::vector<std::pair<int, int>> todo{balls[0]};
    auto index = [](int c, int r) { return std::size_t(r * kFieldColumns + c); };
    reached[index(balls[0].first, balls[0].second)] = true;
    while (!todo.empty()) {
      const auto [c, r] = todo.back();
      todo.pop_back();
      constexpr std::array<std::pair<int, int>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
      for (const auto& [dc, dr] : kSteps) {
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nr < 0 || nc >= kFieldColumns || nr >= kFieldRows) continue;
        if (reached[index(nc, nr)] || map[std::size_t(nr)][std::size_t(nc)] == '#') continue;
        reached[index(nc, nr)] = true;
        todo.emplace_back(nc, nr);
      }
    }
    for (const auto& [c, r] : flags) {
      if (!reached[index(c, r)]) checks.push_back({LevelProblem::FlagSealed, c, r});
    }
    for (const auto& [c, r] : exits) {
      if (!reached[index(c, r)]) checks.push_back({LevelProblem::ExitSealed, c, r});
    }
  }
  // A title of blanks alone counts as none.
  if (Trimmed(level.source.title).empty()) checks.push_back({LevelProblem::NoTitle});
  if (!level.proof) checks.push_back({LevelProblem::NotProven});
  return checks;
}

// NotProven alone does not make a level unplayable: no checks, or only that one, gives true.
bool Playable(const std::vector<LevelCheck>& checks) {
  return std::all_of(checks.begin(), checks.end(), [](const LevelCheck& check) {
    return check.problem == LevelProblem::NotProven;
  });
}

std::string CheckText(const LevelCheck& check, Language language) {
  // Shown 1-based: a check at column 0, row 2 reads as column 1, row 3.
  const std::string column = std::to_string(check.column + 1);
  const std::string row = std::to_string(check.row + 1);
  switch (check.problem) {
    case LevelProblem::NoBall: return std::string(Text(TextId::EditorCheckNoBall, language));
    case LevelProblem::SeveralBalls:
      return std::string(Text(TextId::EditorCheckSeveralBalls, language));
    case LevelProblem::NoExit: return std::string(Text(TextId::EditorCheckNoExit, language));
    case LevelProblem::SeveralLifts:
      return std::string(Text(TextId::EditorCheckSeveralLifts, language));
    case LevelProblem::FlagSealed:
      return FillText(TextId::EditorCheckFlagSealed, language, {column, row});
    case LevelProblem::ExitSealed:
      return FillText(TextId::EditorCheckExitSealed, language, {column, row});
    case LevelProblem::NoTitle: return std::string(Text(TextId::EditorCheckNoTitle, language));
    case LevelProblem::NotProven: return std::string(Text(TextId::EditorCheckNotProven, language));
  }
  return {};
}

// Refuses a map of the wrong shape, without exactly one ball or with more than one lift, before
// CompileLevel sees it; the exit is not checked here.
std::optional<std::vector<unsigned char>> CompiledLevel(const LevelSource& source) {
  int balls = 0, lifts = 0;
  if (source.map.size() != std::size_t(kFieldRows)) return std::nullopt;
  for (const std::string& row : source.map) {
    if (row.size() != std::size_t(kFieldColumns)) return std::nullopt;
    balls += int(std::count(row.begin(), row.end(), '@'));
    lifts += int(std::count(row.begin(), row.end(), '='));
  }
  if (balls != 1 || lifts > 1) return std::nullopt;
  return CompileLevel(source);
}

LevelEditor::LevelEditor(EditedLevel level, bool saved) : level_(std::move(level)) {
  // Pads or cuts the map to kFieldRows rows of kFieldColumns cells, filling with '.', so Cell and
  // SetCell can index it directly.
  level_.source.map.resize(kFieldRows, std::string(kFieldColumns, '.'));
  for (std::string& row : level_.source.map) row.resize(kFieldColumns, '.');
  if (saved) saved_ = level_;
}

char LevelEditor::Cell(int column, int row) const {
  if (column < 0 || row < 0 || column >= kFieldColumns || row >= kFieldRows) return '#';
  return level_.source.map[std::size_t(row)][std::size_t(column)];
}

// Must run before level_ changes, since it stores the level as it is now. A second edit of the
// same named field in a row adds no step, so typing a title is one undo, while Field::None never
// merges; the oldest step goes past kUndoSteps, and any new step clears redo.
void LevelEditor::Remember(Field field) {
  if (field != Field::None && field == lastField_ && !undo_.empty()) return;
  undo_.push_back(level_);
  if (undo_.size() > kUndoSteps) undo_.pop_front();
  redo_.clear();
  lastField_ = field;
}

void LevelEditor::SetCell(int column, int row, char cell) {
  if (column < 0 || row < 0 || column >= kFieldColumns || row >= kFieldRows) return;
  // Unknown cells and '\0' are refused; SetCell records no undo step itself, its callers do.
  if (std::string(kSourceCells).find(cell) == std::string::npos || cell == '\0') return;
  auto& map = level_.source.map;
  if (cell == '@' || cell == '=') {
    // One ball start and one lift at most: painting one moves it.
    for (std::string& line : map) std::replace(line.begin(), line.end(), cell, '.');
  }
  char& target = map[std::size_t(row)][std::size_t(column)];
  if (target != cell) {
    target = cell;
    // Only a cell that actually changed drops the proof.
    level_.proof.reset();
  }
}

bool LevelEditor::Paint(int column, int row, char cell) {
  // The whole level is compared, so a paint that changes nothing adds no step and returns false;
  // the level is put back around Remember so the step stores the earlier state.
  const EditedLevel before = level_;
  SetCell(column, row, cell);
  if (level_ == before) return false;
  const EditedLevel after = level_;
  level_ = before;
  Remember(Field::None);
  level_ = after;
  return true;
}

void LevelEditor::PaintLine(int c0, int r0, int c1, int r1, char cell) {
  // Bresenham: every cell the straight line passes, both ends included.
  const int dc = std::abs(c1 - c0), dr = -std::abs(r1 - r0);
  // From (0,0) to (3,1): dc 3, dr -1, err starts at 2, and the cells painted are (0,0), (1,0),
  // (2,1), (3,1).
  const int sc = c0 < c1 ? 1 : -1, sr = r0 < r1 ? 1 : -1;
  int err = dc + dr;
  for (;;) {
    SetCell(c0, r0, cell);
    if (c0 == c1 && r0 == r1) break;
    const int e2 = 2 * err;
    if (e2 >= dr) {
      err += dr;
      c0 += sc;
    }
    if (e2 <= dc) {
      err += dc;
      r0 += sr;
    }
  }
}

void LevelEditor::BeginStroke(int column, int row, char cell) {
  if (stroke_) EndStroke();
  stroke_ = Stroke{level_, column, row, cell};
  SetCell(column, row, cell);
}

void LevelEditor::MoveStroke(int column, int row) {
  if (!stroke_) return;
  // Each move starts again from the level before the stroke and paints one straight line from its
  // start to the pointer clamped to the field, so dragging outside paints up to the edge.
  level_ = stroke_->before;
  PaintLine(stroke_->column, stroke_->row, std::clamp(column, 0, kFieldColumns - 1),
            std::clamp(row, 0, kFieldRows - 1), stroke_->cell);
}

void LevelEditor::EndStroke() {
  if (!stroke_) return;
  const EditedLevel after = level_;
  level_ = stroke_->before;
  stroke_.reset();
  // A stroke that changed nothing adds no step; otherwise Remember stores the level before it.
  if (after == level_) return;
  Remember(Field::None);
  level_ = after;
}

void LevelEditor::SetTitle(const std::string& title) {
  if (title == level_.source.title) return;
  Remember(Field::Title);
  level_.source.title = title;
}

void LevelEditor::SetHint(Language language, const std::string& hint) {
  // Dutch goes to hint and every other language to hintEn, each merging its own typing.
  std::string& field = language == Language::Dutch ? level_.source.hint : level_.source.hintEn;
  if (field == hint) return;
  Remember(language == Language::Dutch ? Field::Hint : Field::HintEn);
  field = hint;
}

void LevelEditor::SetColour(int colour) {
  // Clamped to 0 to 15; a colour change keeps the proof.
  colour = std::clamp(colour, 0, 15);
  if (colour == level_.source.colour) return;
  Remember(Field::None);
  level_.source.colour = colour;
}

void LevelEditor::SetPictureSet(int kind, int set) {
  std::array<int*, 4> fields{&level_.source.hazard, &level_.source.flag, &level_.source.brick,
                             &level_.source.wall};
  if (kind < 0 || kind > 3) return;
  set = std::clamp(set, 1, 61);
  if (*fields[std::size_t(kind)] == set) return;
  Remember(Field::None);
  *fields[std::size_t(kind)] = set;
  // The deadly tile's set decides how the level plays (its death sound): a proof no longer holds.
  if (kind == 0) level_.proof.reset();
}

void LevelEditor::SetTime(int seconds) {
  // Clamped to 1 to 255 seconds; the proof is kept.
  seconds = std::clamp(seconds, 1, 255);
  if (seconds == level_.source.time) return;
  Remember(Field::None);
  level_.source.time = seconds;
}

void LevelEditor::SetLiftDirection(int direction) {
  direction = direction == 0 ? 0 : 1;
  if (direction == level_.source.liftDirection) return;
  Remember(Field::None);
  level_.source.liftDirection = direction;
  level_.proof.reset();
}

// Records no undo step; undoing brings back whatever proof the snapshot had.
void LevelEditor::SetProof(std::optional<Tape> tape) { level_.proof = std::move(tape); }

bool LevelEditor::Undo() {
  // An open stroke is committed first, so Undo takes back the stroke itself.
  if (stroke_) EndStroke();
  if (undo_.empty()) return false;
  redo_.push_back(level_);
  level_ = undo_.back();
  undo_.pop_back();
  // The next text edit then starts a new step instead of merging into one already undone.
  lastField_ = Field::None;
  return true;
}

bool LevelEditor::Redo() {
  if (redo_.empty()) return false;
  undo_.push_back(level_);
  level_ = redo_.back();
  redo_.pop_back();
  lastField_ = Field::None;
  return true;
}

}  // namespace tumbrix
