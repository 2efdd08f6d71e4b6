// Watching runs, racing the ghost of one and the title's demo, on real level files in a
// temporary program folder with a virtual clock: what each shows, and that none writes a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/game_driver.h"
#include "game/ghost_ball.h"
#include "game/key_input.h"
#include "game/program_flow.h"
#include "game/run_files.h"
#include "game/run_watching.h"
#include "game/title_demo.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

struct Position {
  int x, y;
  bool operator==(const Position&) const = default;
};

// Every file below the folder with its bytes.
std::map<std::string, std::string> Files(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Parent())) {
    const std::string name = std::filesystem::relative(e.path(), folder.Parent()).string();
    files[name] = e.is_regular_file() ? folder.Read(name.substr(5)) : "<folder>";
  }
  return files;
}

class WatchingTest : public ::testing::Test {
 protected:
  WatchingTest() {
    game.state.AppPath = folder.AppPath();
    game.state.StartingUp = false;  // on the title, keys reach the game
    game.settings.PlayerName = {"", "Ann", "Bob"};
    game.settings.Language = Language::English;
    game.settings.PlayerDifficulty = {0, 2, 2};
    game.settings.PlayerMirror = {false, false, false};
    game.settings.StartLevel = 1;
    // A flag and the exit to the right: the way takes a couple of seconds.
    WriteLevel(1, MapLevelFile({"", "", "", "", "", "", "@.....l.......*", "################"}));
  }
  void WriteLevel(int n, const std::vector<unsigned char>& bytes) {
    folder.WriteBytes("1994/s" + std::to_string(n) + ".bal", bytes);
  }
  // One game of level 1 with the right arrow pressed at pressAt; the ball's path is returned.
  std::vector<Position> PlayOnce(int pressAt) {
    std::vector<Position> path;
    const int first = static_cast<int>(game.dialogs.intros.size()) + 1;
    bool playing = false;
    game.dialogs.onIntro = [&, first](GameContext&, const LevelIntroView&, int n) {
      playing = n == first;
      if (playing) game.host.StartLevelScript({Press(pressAt, Key::Right)});
      return playing;
    };
    game.host.onTick = [&](GameContext& ctx, int) {
      if (!playing || !ctx.state.LevelInPlay) return;  // not the end-of-level caption's wait
      path.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
      ghost.push_back(ctx.state.overlay.ghostShown
                          ? Position{ctx.state.overlay.ghostX, ctx.state.overlay.ghostY}
                          : Position{-1, -1});
    };
    ghost.clear();
    RunGame(game.ctx, 1);
    game.host.onTick = nullptr;
    return path;
  }
  TempFolder folder;
  FakeGame game;
  std::vector<Position> ghost;  // where the ghost was after each tick of the last game
};

// In "Improve yourself" the ghost follows the player's best run, tick for tick; in the normal
// game type only when the option asks for it.
TEST_F(WatchingTest, TheGhostFollowsTheBestRun) {
  game.settings.GameType1 = 2;
  const std::vector<Position> best = PlayOnce(1);
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(ghost, std::vector<Position>(best.size(), {-1, -1})) << "no run to race yet";

  const std::vector<Position> second = PlayOnce(20);
  ASSERT_GT(second.size(), 40u);
  // The ghost leaves with its run's exit, where the player still rolls on.
  std::vector<Position> shown;
  for (const Position& p : ghost) {
    if (p.x >= 0) shown.push_back(p);
  }
  ASSERT_GT(shown.size(), best.size() / 2);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), best.begin()))
      << "the ghost left the best run's path";
  EXPECT_NE(second, best) << "the player played another run";

  game.settings.GameType1 = 0;
  PlayOnce(20);
  EXPECT_TRUE(std::all_of(ghost.begin(), ghost.end(), [](const Position& p) { return p.x < 0; }))
      << "the normal game type has no ghost by default";
  game.settings.Extras.GhostAlways = true;
  PlayOnce(20);
  EXPECT_TRUE(std::any_of(ghost.begin(), ghost.end(), [](const Position& p) { return p.x >= 0; }));
}

// The replay window lists the runs; the chosen one plays at the speed asked, with its caption,
// the ball on the run's path; nothing is written, and the menu's state comes back.
TEST_F(WatchingTest, WatchingFromTheReplayWindow) {
  const std::vector<Position> played = PlayOnce(1);
  const auto before = Files(folder);
  const LevelPlay playBefore = game.state.play;

  std::vector<Position> watched;
  std::vector<std::string> captions;
  game.dialogs.replayChoice = 0;
  game.host.afterPump = [&](GameContext& ctx) {
    if (!ctx.state.Watching) return;
    watched.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
    captions.push_back(ctx.state.overlay.caption);
  };
  const std::int64_t start = game.host.now;
  ShowReplays(game.ctx);
  const std::int64_t atOne = game.host.now - start;
  ASSERT_EQ(game.dialogs.replayLists.size(), 1u);
  EXPECT_EQ(game.dialogs.replayLists[0].lines,
            (std::vector<std::string>{
                "1994  level 1  record  Ann  " + std::to_string(played.size() / 40 + 1) + " sec.",
                "1994  level 1  best  Ann  " + std::to_string(played.size() / 40 + 1) + " sec.",
                "1994  level 1  last  Ann  " + std::to_string(played.size() / 40 + 1) + " sec."}));
  ASSERT_GE(watched.size(), played.size());
  EXPECT_TRUE(std::equal(played.begin(), played.end(), watched.begin()));
  EXPECT_TRUE(captions.front().starts_with("Ann · level 1 · " +
                                           std::to_string(played.size() / 40 + 1) + " sec."))
      << captions.front();
  EXPECT_NE(captions.front().find("1×"), std::string::npos);
  EXPECT_EQ(Files(folder), before) << "watching wrote a file";
  EXPECT_EQ(game.state.play, playBefore);
  EXPECT_FALSE(game.state.Watching);

  // At 2x the same run takes half the time, the path the same.
  watched.clear();
  game.host.afterPump = [&](GameContext& ctx) {
    if (ctx.state.Watching && ctx.state.watch.speed == 1) KeyPress(ctx, '2');
    if (ctx.state.Watching) watched.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
  };
  const std::int64_t start2 = game.host.now;
  ShowReplays(game.ctx);
  const std::int64_t atTwo = game.host.now - start2;
  constexpr int kHoldMs = 1000;  // the last frame stays a second at every speed
  EXPECT_NEAR(static_cast<double>(atTwo - kHoldMs), (atOne - kHoldMs) / 2.0, 30.0);
  // Two ticks a pump (the first pump's key asks for 2x after a tick at 1x).
  for (std::size_t i = 1; i < watched.size() && 2 * i < played.size(); ++i) {
    EXPECT_EQ(watched[i], played[2 * i]) << "pump " << i;
  }
  EXPECT_EQ(Files(folder), before);
}

// The level intro offers the level's best run once there is one; W watches it on the run's
// path, and the intro comes back with the level as it was. Watching writes nothing.
TEST_F(WatchingTest, TheIntroOffersTheBestRunToWatch) {
  const std::vector<Position> played = PlayOnce(1);
  EXPECT_EQ(game.dialogs.intros.front().watchLine, "") << "no run before the first game";
  const auto before = Files(folder);

  const int first = static_cast<int>(game.dialogs.intros.size()) + 1;
  game.dialogs.watchAtIntro = first;
  game.dialogs.onIntro = [first](GameContext&, const LevelIntroView&, int n) {
    return n < first;  // the intro that comes back after watching stops the game
  };
  std::vector<Position> watched;
  game.host.afterPump = [&](GameContext& ctx) {
    if (ctx.state.Watching) watched.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
  };
  RunGame(game.ctx, 1);
  game.host.afterPump = nullptr;

  ASSERT_EQ(game.dialogs.intros.size(), static_cast<std::size_t>(first + 1));
  const LevelIntroView& offer = game.dialogs.intros[static_cast<std::size_t>(first - 1)];
  EXPECT_EQ(offer.watchLine, "W: watch the best run");
  EXPECT_EQ(game.dialogs.intros.back().verdieping, "1") << "the same level's intro came back";
  ASSERT_GE(watched.size(), played.size());
  EXPECT_TRUE(std::equal(played.begin(), played.end(), watched.begin()));
  EXPECT_FALSE(game.state.Watching);
  EXPECT_EQ(Files(folder), before) << "watching from the intro wrote a file";
}

// Pause, a step while paused, back to the start, Escape; the steering keys do not steer.
TEST_F(WatchingTest, PauseStepRestartAndEscape) {
  const std::vector<Position> played = PlayOnce(1);
  game.dialogs.replayChoice = 2;  // the last run
  std::vector<Position> watched;
  int pumps = 0;
  game.host.afterPump = [&](GameContext& ctx) {
    if (!ctx.state.Watching) return;
    ++pumps;
    watched.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
    if (pumps == 10) KeyPress(ctx, ' ');  // paused after ten ticks
    if (pumps == 15 || pumps == 16) KeyPress(ctx, 'n');
    if (pumps == 12) SteeringKeyDown(ctx.state, SteeringKey::Left);
    if (pumps == 20) KeyPress(ctx, 'r');
    if (pumps == 21) KeyPress(ctx, ' ');
    if (pumps == 30) KeyPress(ctx, kCharEscape);
  };
  ShowReplays(game.ctx);
  ASSERT_EQ(pumps, 30) << "Escape left at once";
  // Pumps 11..15 show tick 10; the steps show ticks 11 and 12; then the same until restart.
  EXPECT_EQ(watched[13], played[9]);
  EXPECT_EQ(watched[15], played[10]);
  EXPECT_EQ(watched[16], played[11]);
  EXPECT_EQ(watched[18], played[11]);
  EXPECT_EQ(watched[21], played[0]) << "back to the start, playing again";
  EXPECT_EQ(watched[29], played[8]);
  EXPECT_TRUE(game.dialogs.menus.empty()) << "the watcher's keys open nothing";
}

// The title's demo plays the shipped tapes one level after the other; a key ends it, opens
// nothing, and no file is written.
TEST_F(WatchingTest, TheTitleDemo) {
  WriteLevel(2, MapLevelFile({"@*", "##"}));
  folder.Write("1994/s1.tape", "tape difficulty 2 mirror no\n1 +right\nend\n");
  folder.Write("1994/s2.tape", "tape difficulty 2 mirror no\n1 +right\nend\n");
  const auto before = Files(folder);
  std::vector<int> levels;  // the level on the board at each pump
  std::vector<std::string> captions;
  int pumps = 0;
  game.host.afterPump = [&](GameContext& ctx) {
    if (!ctx.state.Watching) return;
    ++pumps;
    levels.push_back(ctx.state.play.Board(2, 1));
    captions.push_back(ctx.state.overlay.caption);
    if (levels.size() > 1 && levels.back() != levels[levels.size() - 2]) {
      // The second level is on: a key ends the demo.
      KeyPress(ctx, 'o');
    }
  };
  const int next = RunTitleDemo(game.ctx, 1);
  EXPECT_EQ(next, 3);
  EXPECT_EQ(captions.front(), "DEMO");
  EXPECT_EQ(levels.front(), kTileSpace);
  EXPECT_EQ(levels.back(), kTileExit) << "the second level came on";
  EXPECT_TRUE(game.dialogs.menus.empty());
  EXPECT_FALSE(game.state.Watching);
  EXPECT_EQ(Files(folder), before) << "the demo wrote a file";
  EXPECT_EQ(game.events.back(), "title shown");
}

}  // namespace
}  // namespace tumbrix::testing
