// The level editor's model: a level source being drawn, with painting, line strokes, property
// changes, undo and redo, the checks a level must pass before it is saved, and the text it is
// saved as. No files and no windows: the editor window shows it, own_level_sets.h stores it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "files/language.h"
#include "game/level_loader.h"
#include "game/level_source.h"
#include "game/tape.h"

namespace tumbrix {

// A level as the editor holds it: the source (its hints included) and the winning tape of the
// last proof, kept until the level changes.
struct EditedLevel {
  LevelSource source;
  std::optional<Tape> proof;
  bool operator==(const EditedLevel&) const = default;
};

// The picture sets that show each kind (0 hazard, 1 flag, 2 breakable wall, 3 solid wall), as
// the art's table of sets lists them (content/art/README.md).
std::vector<int> PictureSetChoices(int kind);

// A new level: empty cells, the ball at the top left, the exit at the bottom right.
EditedLevel BlankLevel();

// The text of an edited level: the source notation, hint lines included.
std::string FormatEditedLevel(const EditedLevel& level);

// Where reading a source went wrong, counted from 1 (column 0 when the whole text is at fault).
struct SourceError {
  int line = 0;
  int column = 0;
  std::string message;
  bool operator==(const SourceError&) const = default;
};
// Reads the text FormatEditedLevel writes (and any level source); the error says where a text
// that does not read went wrong. The proof is not part of the text.
std::optional<EditedLevel> ParseEditedLevel(const std::string& text, SourceError& error);

// What the checks before saving find. Each problem but NotProven stops a level from being
// played; NotProven only says so.
enum class LevelProblem {
  NoBall,
  SeveralBalls,
  NoExit,
  SeveralLifts,
  FlagSealed,
  ExitSealed,
  NoTitle,
  NotProven
};
struct LevelCheck {
  LevelProblem problem;
  int column = -1, row = -1;  // the cell at fault (0-based), -1 when none
  bool operator==(const LevelCheck&) const = default;
};
// The problems of a level, in the order of LevelProblem. A flag or the exit is sealed off when
// no way through cells other than solid walls leads to it from the ball.
std::vector<LevelCheck> CheckLevel(const EditedLevel& level);
// True when none of the problems keeps the level from being played.
bool Playable(const std::vector<LevelCheck>& checks);
// A check in plain words.
std::string CheckText(const LevelCheck& check, Language language);

// The level's bytes as the game reads them; nothing while the map has no single ball.
std::optional<std::vector<unsigned char>> CompiledLevel(const LevelSource& source);

class LevelEditor {
 public:
  static constexpr std::size_t kUndoSteps = 200;

  // saved: whether the level is as stored (a recovered copy is not).
  explicit LevelEditor(EditedLevel level = BlankLevel(), bool saved = true);

  const EditedLevel& Level() const { return level_; }
  char Cell(int column, int row) const;  // column 0..15, row 0..9; '#' outside

  // Paints one cell; the ball's and the lift's starts move to the cell painted (there is one of
  // each at most). One undo step; false when nothing changed.
  bool Paint(int column, int row, char cell);
  // A stroke: the cells on the straight line from its start to where it is now painted with one
  // kind, redrawn as the end moves, one undo step when it ends.
  void BeginStroke(int column, int row, char cell);
  void MoveStroke(int column, int row);
  void EndStroke();
  bool Stroking() const { return stroke_.has_value(); }

  // Property changes, one undo step each; typing into the same text field makes one step.
  void SetTitle(const std::string& title);
  void SetHint(Language language, const std::string& hint);
  void SetColour(int colour);  // 0..15
  // kind 0 hazard, 1 flag, 2 breakable wall, 3 solid wall; picture set 1..61.
  void SetPictureSet(int kind, int set);
  void SetTime(int seconds);             // 1..255
  void SetLiftDirection(int direction);  // 0 up, 1 down
  // The winning tape of a proof of the level as it is now (no undo step; lost on a change).
  void SetProof(std::optional<Tape> tape);

  bool Undo();
  bool Redo();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // Changed since the last MarkSaved (or since it was made).
  bool Modified() const { return level_ != saved_; }
  void MarkSaved() { saved_ = level_; }

 private:
  enum class Field { None, Title, Hint, HintEn };
  // Keeps the level before a change for undo; a change to the same text field as the one before
  // joins its step.
  void Remember(Field field);
  void PaintLine(int c0, int r0, int c1, int r1, char cell);
  void SetCell(int column, int row, char cell);

  EditedLevel level_;
  EditedLevel saved_;
  std::deque<EditedLevel> undo_;
  std::vector<EditedLevel> redo_;
  Field lastField_ = Field::None;
  struct Stroke {
    EditedLevel before;
    int column, row;
    char cell;
  };
  std::optional<Stroke> stroke_;
};

}  // namespace tumbrix
