// The level editor's way through the program: a test play runs the level in the real play loop
// at the chosen difficulty and comes back to the editor as it was, the player's own settings
// untouched; the winning run of a proof is watched at the proof's difficulty and side, and the
// editor comes back as it was; and an own set played as a game keeps its levels reached and best
// times in its own folder, apart from the game's.
#include "game/level_editor_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/best_times.h"
#include "game/game_driver.h"
#include "game/key_input.h"
#include "game/level_editor_session.h"
#include "game/level_search.h"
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

// The proof is made mirrored at difficulty 1; the choices are changed after it, yet the run is
// watched as it was found (the ball rolls from the right to the left). Escape ends a watch.
TEST_F(LevelEditorFlow, TheWinningRunIsWatchedAsProvenAndTheEditorComesBackAsItWas) {
  struct Watched {
    std::vector<int> ballX;
    std::string caption;
    bool won = false;
  };
  std::vector<Watched> watches;
  game.host.afterPump = [&](GameContext& ctx) {
    if (!ctx.state.Watching) return;
    Watched& w = watches.back();
    w.ballX.push_back(ctx.state.play.BallX);
    if (w.caption.empty()) w.caption = ctx.state.overlay.caption;
    w.won = w.won || ctx.state.play.won;
    if (watches.size() == 2 && w.ballX.size() == 10) KeyPress(ctx, 27);
  };
  int visits = 0, seconds = 0;
  std::string answer;
  game.dialogs.onEditor = [&](LevelEditorSession& session) {
    ++visits;
    if (visits == 1) {
      EditedLevel level = BlankLevel();
      level.source.map = {"@......l.......*", "################"};
      level.source.map.resize(kFieldRows, std::string(kFieldColumns, '.'));
      level.source.title = "Rol";
      session.editor = LevelEditor(level);
      session.editor.SetHint(Language::English, "Roll");  // an undo step
      session.difficulty = 1;
      session.mirror = true;
      const SearchResult result = Prove(*session.PlayedLevel(), session.Play());
      const ProofAnswer proof = session.TakeProof(result, false);
      EXPECT_TRUE(proof.won);
      seconds = proof.seconds;
      session.answer = answer = proof.text;
      session.proposedLimit = proof.proposedLimit;
      session.levelNumber = 4;
      session.difficulty = 3;
      session.mirror = false;
    } else {
      EXPECT_EQ(session.editor.Level().source.title, "Rol");
      EXPECT_TRUE(session.editor.Level().proof.has_value()) << "the run is kept to watch again";
      EXPECT_TRUE(session.editor.CanUndo());
      EXPECT_EQ(session.answer, answer);
      EXPECT_GT(session.proposedLimit, 0);
      EXPECT_FALSE(session.mirror);
      EXPECT_EQ(session.difficulty, 3);
      EXPECT_FALSE(game.state.Watching);
      EXPECT_FALSE(game.state.GameActive);
    }
    if (visits > 2) return EditorExit::Close;
    watches.emplace_back();
    return EditorExit::WatchRun;
  };
  RunLevelEditor(game.ctx);
  EXPECT_EQ(visits, 3);
  ASSERT_EQ(watches.size(), 2u);
  const Watched& whole = watches[0];
  ASSERT_GT(whole.ballX.size(), 40u);
  EXPECT_TRUE(whole.won) << "watched to the exit";
  EXPECT_GT(whole.ballX.front(), whole.ballX.back()) << "played mirrored, as proven";
  EXPECT_EQ(whole.caption.substr(0, whole.caption.find("   ")),
            "Proof · level 4 · " + std::to_string(seconds) + " sec.");
  EXPECT_EQ(watches[1].ballX.size(), 10u) << "Escape ended the second watch";
  EXPECT_FALSE(watches[1].won);
  EXPECT_TRUE(game.host.timerRunning);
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
