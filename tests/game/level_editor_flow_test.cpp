// The level editor's way through the program: a test play runs the level in the real play loop
// at the chosen difficulty and comes back to the editor as it was, the player's own settings
// untouched; and an own set played as a game keeps its levels reached and best times in its own
// folder, apart from the game's.
#include "game/level_editor_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/best_times.h"
#include "game/game_driver.h"
#include "game/level_editor_session.h"
#include "support/fake_ports.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

// The ball falls straight into the exit below it: won without a key.
const std::vector<std::string> kFallIn = {"@...............", "*..............."};

class LevelEditorFlow : public ::testing::Test {
 protected:
  LevelEditorFlow() {
    game.state.AppPath = folder.AppPath();
    game.state.StartingUp = false;
    game.settings.PlayerDifficulty = {0, 3, 3};
  }
  TempFolder folder;
  FakeGame game;
};

TEST_F(LevelEditorFlow, ATestPlayRunsThePlayLoopAndReturnsToTheEditorAsItWas) {
  int visits = 0;
  int timeLimitPlayed = 0;
  game.dialogs.onEditor = [&](LevelEditorSession& session) {
    ++visits;
    if (visits == 1) {
      EditedLevel level = BlankLevel();
      level.source = MapSource(kFallIn);
      level.source.title = "Val";
      session.editor = LevelEditor(level);
      session.editor.Paint(9, 9, '#');  // unsaved work
      session.difficulty = 1;
      return EditorExit::TestPlay;
    }
    timeLimitPlayed = game.state.play.TimeLimit;
    EXPECT_EQ(session.editor.Level().source.title, "Val");
    EXPECT_EQ(session.editor.Cell(9, 9), '#');
    EXPECT_TRUE(session.editor.CanUndo());
    return EditorExit::Close;
  };
  RunLevelEditor(game.ctx);
  EXPECT_EQ(visits, 2);
  EXPECT_TRUE(game.state.play.won);
  EXPECT_EQ(timeLimitPlayed, 255) << "played at difficulty 1";
  EXPECT_FALSE(game.state.GameActive);
  EXPECT_EQ(game.settings.PlayerDifficulty[1], 3) << "the player's own difficulty is kept";
  EXPECT_TRUE(game.host.timerRunning);
  // The unsaved work was kept while it played.
  EXPECT_TRUE(std::filesystem::exists(EditorRecoveryPath(game.state.DataFolder())));
}

TEST_F(LevelEditorFlow, AnOwnSetKeepsItsLevelsReachedAndBestTimesApart) {
  EditedLevel level = BlankLevel();
  level.source = MapSource(kFallIn);
  ASSERT_TRUE(SaveOwnLevel(game.state.DataFolder(), "Eigen", 1, level));
  game.settings.OwnLevelSet = OwnSetFolder(game.state.DataFolder(), "Eigen");
  game.settings.StartLevel = 7;  // the game's start level does not apply to an own set
  game.settings.PlayerName[1] = "Ann";
  RunGame(game.ctx, 1);
  ASSERT_EQ(game.dialogs.intros.size(), 1u) << "level 1, then no second level in the set";
  EXPECT_TRUE(OwnLevelsReached(game.settings.OwnLevelSet)[1]);
  EXPECT_FALSE(game.settings.LevelReached[1]);
  EXPECT_LT(ReadOwnBestTime(game.settings.OwnLevelSet, "Ann", 1), kNoBestTime);
  EXPECT_EQ(ReadOwnBestTime(BestTimesFolder(game.state.DataFolder(), 3), "Ann", 1), kNoBestTime);
}

}  // namespace
}  // namespace tumbrix::testing
