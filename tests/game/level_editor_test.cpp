// The level editor's model: painting keeps one ball and one lift, a stroke paints a straight
// line as one step, undo and redo walk back and forth through at least a hundred steps, the
// checks name what keeps a level from being played (in both languages), and a level goes
// through its text and back unchanged, hints included.
#include "game/level_editor.h"

#include <gtest/gtest.h>

#include "game/level_search.h"
#include "game/texts.h"

namespace tumbrix {
namespace {

std::vector<std::string> Map(const LevelEditor& editor) { return editor.Level().source.map; }

TEST(LevelEditor, PaintingTheBallOrTheLiftMovesIt) {
  LevelEditor editor;
  ASSERT_EQ(editor.Cell(0, 0), '@');
  EXPECT_TRUE(editor.Paint(5, 5, '@'));
  EXPECT_EQ(editor.Cell(5, 5), '@');
  EXPECT_EQ(editor.Cell(0, 0), '.');
  EXPECT_TRUE(editor.Paint(3, 9, '='));
  EXPECT_TRUE(editor.Paint(4, 9, '='));
  EXPECT_EQ(editor.Cell(3, 9), '.');
  EXPECT_EQ(editor.Cell(4, 9), '=');
  // Painting what is there already is no step to undo.
  EXPECT_FALSE(editor.Paint(4, 9, '='));
  // Outside the board and unknown kinds change nothing.
  EXPECT_FALSE(editor.Paint(16, 0, '#'));
  EXPECT_FALSE(editor.Paint(0, -1, '#'));
  EXPECT_FALSE(editor.Paint(1, 1, 'x'));
  EXPECT_FALSE(editor.Paint(1, 1, '\0'));
}

TEST(LevelEditor, AStrokePaintsTheStraightLineToWhereItEndsAsOneStep) {
  LevelEditor editor;
  editor.BeginStroke(1, 2, '#');
  editor.MoveStroke(12, 2);  // first along the row...
  editor.MoveStroke(4, 5);   // ...then the end moves: the row is drawn again, not kept
  editor.EndStroke();
  EXPECT_EQ(editor.Cell(12, 2), '.');
  // From (1,2) to (4,5): the diagonal.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(editor.Cell(1 + i, 2 + i), '#') << i;
  EXPECT_EQ(editor.Cell(2, 2), '.');
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Map(editor), BlankLevel().source.map);
  EXPECT_FALSE(editor.CanUndo());
  // A stroke dragged past the board stops at its edge.
  editor.BeginStroke(0, 4, '+');
  editor.MoveStroke(40, 4);
  editor.EndStroke();
  EXPECT_EQ(Map(editor)[4], std::string(16, '+'));
}

TEST(LevelEditor, UndoAndRedoWalkBackAndForthThroughAHundredAndFiftySteps) {
  LevelEditor editor;
  std::vector<std::vector<std::string>> seen{Map(editor)};
  for (int i = 0; i < 150; ++i) {
    // 144 cells below the top row; the second round paints each with the other kind.
    ASSERT_TRUE(editor.Paint(i % 16, 1 + (i / 16) % 9, (i + i / 144) % 2 ? '#' : 'l'));
    seen.push_back(Map(editor));
  }
  for (int i = 149; i >= 0; --i) {
    ASSERT_TRUE(editor.Undo()) << i;
    ASSERT_EQ(Map(editor), seen[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_FALSE(editor.Undo());
  for (int i = 1; i <= 150; ++i) {
    ASSERT_TRUE(editor.Redo()) << i;
    ASSERT_EQ(Map(editor), seen[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_FALSE(editor.Redo());
  // A new change after an undo drops what could be redone.
  editor.Undo();
  editor.Paint(15, 0, '+');
  EXPECT_FALSE(editor.CanRedo());
}

TEST(LevelEditor, KeepsItsLimitOfStepsAndDropsTheOldestBeyondIt) {
  LevelEditor editor;
  const std::size_t steps = LevelEditor::kUndoSteps + 30;
  for (std::size_t i = 0; i < steps; ++i) editor.SetTime(1 + static_cast<int>(i % 200));
  std::size_t undone = 0;
  while (editor.Undo()) ++undone;
  EXPECT_EQ(undone, LevelEditor::kUndoSteps);
  EXPECT_EQ(editor.Level().source.time,
            1 + static_cast<int>((steps - LevelEditor::kUndoSteps - 1) % 200));
}

TEST(LevelEditor, TypingIntoOneFieldIsOneStepAndPropertiesUndo) {
  LevelEditor editor;
  editor.SetTitle("D");
  editor.SetTitle("De");
  editor.SetTitle("De put");
  editor.SetHint(Language::English, "Fall");
  editor.SetColour(4);
  editor.SetPictureSet(0, 30);
  editor.SetLiftDirection(0);
  EXPECT_EQ(editor.Level().source.hazard, 30);
  ASSERT_TRUE(editor.Undo());  // lift direction
  ASSERT_TRUE(editor.Undo());  // hazard
  ASSERT_TRUE(editor.Undo());  // colour
  EXPECT_EQ(editor.Level().source.colour, BlankLevel().source.colour);
  EXPECT_EQ(editor.Level().source.hazard, BlankLevel().source.hazard);
  ASSERT_TRUE(editor.Undo());  // the hint
  EXPECT_EQ(editor.Level().source.hintEn, "");
  EXPECT_EQ(editor.Level().source.title, "De put");
  ASSERT_TRUE(editor.Undo());  // the whole title at once
  EXPECT_EQ(editor.Level().source.title, "");
  EXPECT_FALSE(editor.CanUndo());
}

TEST(LevelEditor, AChangeToTheBoardDropsTheProofAndModifiedFollowsTheSavedLevel) {
  LevelEditor editor;
  editor.SetProof(Tape{});
  EXPECT_TRUE(editor.Level().proof.has_value());
  editor.SetTitle("Titel");  // the title does not change how it plays
  EXPECT_TRUE(editor.Level().proof.has_value());
  editor.MarkSaved();
  EXPECT_FALSE(editor.Modified());
  editor.Paint(3, 3, 'v');
  EXPECT_FALSE(editor.Level().proof.has_value());
  EXPECT_TRUE(editor.Modified());
  editor.Undo();  // back to the level as saved, proof and all
  EXPECT_FALSE(editor.Modified());
  EXPECT_TRUE(editor.Level().proof.has_value());
}

struct CheckCase {
  const char* name;
  std::vector<std::string> map;
  std::string title;
  std::vector<LevelCheck> expected;  // besides NotProven, which every case has
};

class LevelChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LevelChecks, NameWhatKeepsTheLevelFromBeingPlayed) {
  const CheckCase& c = GetParam();
  EditedLevel level = BlankLevel();
  level.source.map = c.map;
  level.source.title = c.title;
  std::vector<LevelCheck> expected = c.expected;
  expected.push_back({LevelProblem::NotProven});
  const std::vector<LevelCheck> checks = CheckLevel(level);
  EXPECT_EQ(checks, expected);
  EXPECT_EQ(Playable(checks), c.expected.empty());
  for (const LevelCheck& check : checks) {
    for (const Language language : {Language::Dutch, Language::English}) {
      const std::string text = CheckText(check, language);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
    EXPECT_NE(CheckText(check, Language::Dutch), CheckText(check, Language::English));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChecks,
    ::testing::Values(
        CheckCase{"Good",
                  {"@......l........", "###############.", "................", "................",
                   "................", "................", "................", "................",
                   "................", "...............*"},
                  "Goed",
                  {}},
        CheckCase{"NoBallNoExitNoTitle",
                  {"................", "................", "................", "................",
                   "................", "................", "................", "................",
                   "................", "................"},
                  "  ",
                  {{LevelProblem::NoBall}, {LevelProblem::NoExit}, {LevelProblem::NoTitle}}},
        CheckCase{"TwoBallsTwoLifts",
                  {"@..............@", "................", "................", "................",
                   "................", "................", "................", "................",
                   "................", "=.............=*"},
                  "Twee",
                  {{LevelProblem::SeveralBalls, 15, 0}, {LevelProblem::SeveralLifts, 14, 9}}},
        // Walled in by solid walls even diagonally; a breakable wall is no seal (a bomb opens it).
        CheckCase{"SealedFlagAndExit",
                  {"@...........###.", "............#l#.", "............###.", "................",
                   "...++...........", "...+l+..........", "...++...........", "..........###...",
                   "..........#*#...", "..........###..."},
                  "Dicht",
                  {{LevelProblem::FlagSealed, 13, 1}, {LevelProblem::ExitSealed, 11, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelChecks, AProvenLevelSaysNothingOfProof) {
  EditedLevel level = BlankLevel();
  level.source.title = "Bewezen";
  level.proof = Tape{};
  EXPECT_TRUE(CheckLevel(level).empty());
  EXPECT_EQ(CheckText({LevelProblem::FlagSealed, 13, 1}, Language::English),
            "The flag in column 14, row 2 is walled in: the ball can never get there.");
}

TEST(EditedLevelText, GoesThroughItsTextAndBackUnchanged) {
  LevelEditor editor;
  editor.SetTitle("Één sprong");
  editor.SetHint(Language::Dutch, "Neem eerst de bom");
  editor.SetHint(Language::English, "Take the bomb first");
  editor.SetColour(12);
  editor.SetPictureSet(0, 8);
  editor.SetPictureSet(1, 5);
  editor.SetPictureSet(2, 20);
  editor.SetPictureSet(3, 40);
  editor.SetTime(77);
  editor.Paint(4, 9, '=');
  editor.SetLiftDirection(0);
  editor.Paint(2, 3, 'o');
  editor.Paint(7, 7, 'v');
  const std::string text = FormatEditedLevel(editor.Level());
  SourceError error;
  const std::optional<EditedLevel> back = ParseEditedLevel(text, error);
  ASSERT_TRUE(back.has_value()) << error.message;
  EXPECT_EQ(*back, editor.Level());
  EXPECT_NE(text.find("hint: Neem eerst de bom\n"), std::string::npos) << text;
  EXPECT_NE(text.find("hint_en: Take the bomb first\n"), std::string::npos) << text;
  // The text compiles into the level the editor shows.
  const auto bytes = CompiledLevel(back->source);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(ReadLevel(*bytes, false).title, "Één sprong");
}

struct BrokenCase {
  const char* name;
  std::string text;
  int line, column;
};

class BrokenSources : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSources, AreReportedWithTheirLineAndColumn) {
  const BrokenCase& c = GetParam();
  SourceError error;
  EXPECT_FALSE(ParseEditedLevel(c.text, error).has_value());
  EXPECT_EQ(error.line, c.line) << error.message;
  EXPECT_EQ(error.column, c.column) << error.message;
  EXPECT_FALSE(error.message.empty());
}

const std::string kRows =
    "@...............\n................\n................\n................\n"
    "................\n................\n................\n................\n"
    "................\n...............*\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSources,
    ::testing::Values(
        // The hint lines stand in the numbering like any other line.
        BrokenCase{"BadNumber", "title: X\nhint: a\ncolour:  99\nmap:\n" + kRows, 3, 10},
        BrokenCase{"UnknownKey", "title: X\nspeed: 3\nmap:\n" + kRows, 2, 8},
        BrokenCase{"UnknownCell", "title: X\nmap:\n@.......Q.......\n" + kRows.substr(17), 3, 9},
        BrokenCase{"ShortRow", "title: X\nmap:\n@.....\n" + kRows.substr(17), 3, 7},
        BrokenCase{"NoColon", "title: X\n  nonsense\nmap:\n" + kRows, 2, 3},
        BrokenCase{"TooFewRows", "title: X\nmap:\n" + kRows.substr(17), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumbrix
