// How a level is played and how it ends: bombs, blasts, flags, the exit, the hazard, the
// clock, giving up and quitting, through the real play loop on a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/level_screens.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "support/scripted_play.h"

namespace tumbrix::testing {
namespace {

std::size_t FirstTick(const std::vector<TickTrace>& trace, bool (*pred)(const TickTrace&)) {
  return static_cast<std::size_t>(std::find_if(trace.begin(), trace.end(), pred) - trace.begin());
}

// Fire held without a bomb stays pending: the bomb picked up while it is held goes off in the
// next tick, blowing away the breakable wall above and the empty cells beside, not the solid
// wall below. Four blast sounds start together.
TEST(Bombs, FireHeldWithoutABombSetsOffTheNextBombPickedUp) {
  PlayResult r =
      PlayMap({.map = {"", "", "", "...+", ".@.o", "################"}},
              {Press(1, Key::Fire), Press(1, Key::Right), Release(14, Key::Right), Quit(60)});
  const std::size_t pickUp =
      FirstTick(r.trace, [](const TickTrace& t) { return t.bombsCarried == 1; });
  ASSERT_LT(pickUp + 1, r.trace.size());
  EXPECT_EQ(r.trace[pickUp + 1].bombsCarried, 0) << "went off in the very next tick";
  EXPECT_EQ(r.sounds, (std::vector<int>{1, 3, 3, 3, 3}));
  EXPECT_FALSE(r.state.play.KeyFire) << "setting off a bomb uses up the fire press";
  EXPECT_EQ(r.state.play.Board(4, 4), kTileEmpty) << "breakable wall blown away";
  EXPECT_EQ(r.state.play.Board(4, 6), kTileWall) << "solid wall kept";
  EXPECT_EQ(r.state.play.Board(4, 5), kTileEmpty);
}

// A fire press with no bomb and none picked up does nothing, however long it is held.
TEST(Bombs, FireWithoutABombDoesNothing) {
  PlayResult r =
      PlayMap({.map = {"", "", "", "", "...+", "...@", "...+"}}, {Press(1, Key::Fire), Quit(30)});
  EXPECT_TRUE(r.state.play.KeyFire);
  EXPECT_EQ(r.state.play.Board(4, 5), kTileBrick);
  EXPECT_EQ(r.state.play.Board(4, 7), kTileBrick);
  EXPECT_TRUE(std::find(r.sounds.begin(), r.sounds.end(), 3) == r.sounds.end());
}

// What a blast does to each kind of cell: empty cells and breakable walls start to be blown
// away; every other code above 32 stays; a cell already exploding starts over.
TEST(Bombs, BlastCellKeepsEverythingButEmptyCellsAndBreakableWalls) {
  struct Case {
    int code, after;
  };
  for (Case c : {Case{0, 1},
                 {32, 1},
                 {7, 1},
                 {31, 1},
                 {kTileBrick, 1},
                 {33, 33},
                 {kTileWall, kTileWall},
                 {kTileFlag, kTileFlag},
                 {kTileBomb, kTileBomb},
                 {kTileExit, kTileExit},
                 {kTileHazard, kTileHazard}}) {
    GameState s;
    RecordingSounds sounds;
    s.play.SetBoard(3, 3, c.code);
    BlastCell(s.play, &sounds, 3, 3);
    EXPECT_EQ(s.play.Board(3, 3), c.after) << "code " << c.code;
    EXPECT_EQ(sounds.played, std::vector<int>{3}) << "code " << c.code;
  }
}

// Blasting next to the border or outside the grid changes nothing outside the board.
TEST(Bombs, BlastAtTheBorderLeavesTheBorder) {
  GameState s;
  BuildLevel(s, {"@"});
  SetOffBomb(s.play, nullptr);
  EXPECT_EQ(s.play.Board(1, 0), kTileWall);
  EXPECT_EQ(s.play.Board(0, 1), kTileWall);
  EXPECT_EQ(s.play.Board(1, 2), 1);
  EXPECT_EQ(s.play.Board(2, 1), 1);
}

// The exit does nothing before every flag is taken: the ball rolls through it, takes the
// flag, comes back and leaves; the level ends 10 frames after entering.
TEST(Exit, OpensOnlyWithEveryFlagTaken) {
  PlayResult r =
      PlayMap({.map = {"", "", "", "", ".@*...l", "################"}},
              {Press(1, Key::Right), Release(20, Key::Right), Press(30, Key::Left), Quit(400)});
  EXPECT_TRUE(r.won);
  const std::size_t entered = FirstTick(r.trace, [](const TickTrace& t) { return t.exiting; });
  const std::size_t flag = FirstTick(r.trace, [](const TickTrace& t) { return t.flagsTaken == 1; });
  ASSERT_LT(entered, r.trace.size());
  EXPECT_LT(flag, entered);
  const std::size_t throughClosedExit = FirstTick(
      r.trace, [](const TickTrace& t) { return ColumnOf(t.x) == 3 && t.flagsTaken == 0; });
  EXPECT_LT(throughClosedExit, flag) << "rolled through the closed exit first";
  EXPECT_FALSE(r.trace[throughClosedExit].exiting);
  ASSERT_GE(r.sounds.size(), 2u);
  EXPECT_EQ(r.sounds[0], 5);
  EXPECT_EQ(r.sounds[1], 2);
  EXPECT_EQ(r.ticks, static_cast<int>(entered) + 11) << "ten more frames after entering";
  EXPECT_FALSE(r.state.play.Exiting);
  EXPECT_FALSE(r.timerRunningAfter) << "the game timer stops with the level";
}

// A level without flags is won by entering the exit; a death cannot start during the exit.
TEST(Exit, NoDeathWhileLeaving) {
  PlayResult r = PlayMap(
      {.map = {"@*v", "###"}},
      {Press(1, Key::Right), At(8, [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); })});
  EXPECT_TRUE(r.won);
  EXPECT_EQ(r.sounds, std::vector<int>{2});
}

// Rolling onto the hazard kills the ball once: blast, death and the level's death sound; the
// level ends when the explosion has shown its last frame. An explosion set that never loaded
// still ends the death.
TEST(Hazard, KillsOnceAndEndsAfterTheExplosion) {
  for (auto [frames, framesShown] : {std::pair{10, 10}, {3, 3}, {1, 1}, {0, 1}}) {
    PlayResult r = PlayMap(
        {.map = {"", "", "", "", "@v", "########"}, .explosionFrames = frames, .deathSound = 29},
        {Press(1, Key::Right), Release(6, Key::Right)});
    EXPECT_FALSE(r.won);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.sounds, (std::vector<int>{3, 4, 29})) << frames;
    const std::size_t died = FirstTick(r.trace, [](const TickTrace& t) { return t.dying; });
    EXPECT_EQ(r.ticks, static_cast<int>(died) + 1 + framesShown) << frames;
    EXPECT_FALSE(r.state.play.Dying);
    EXPECT_FALSE(r.timerRunningAfter);
  }
}

// Flags and bombs are still taken while the ball dies.
TEST(Hazard, FlagsAreTakenWhileDying) {
  PlayResult r = PlayMap({.map = {"@", "l", "o"}},
                         {At(1, [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); })});
  EXPECT_EQ(r.sounds, (std::vector<int>{3, 4, 5, 1}));
  EXPECT_EQ(r.state.play.FlagsTaken, 1);
  EXPECT_EQ(r.state.play.BombsCarried, 1);
  EXPECT_FALSE(r.won);
}

// The one-second timer counts the level down aloud for the last seconds; at 0 the ball dies
// with the blast and death sounds only.
TEST(Clock, TimeOutKillsTheBall) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "@"}, .timeLimit = 2});
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.sounds, (std::vector<int>{8, 7, 3, 4}));
  EXPECT_EQ(r.state.play.TimeLeft, 0);
}

// With no time at all the ball dies right after the first tick's message pump.
TEST(Clock, NoTimeDiesAfterTheFirstTick) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "@"}, .timeLimit = 0});
  ASSERT_GE(r.trace.size(), 2u);
  EXPECT_FALSE(r.trace[0].dying);
  EXPECT_TRUE(r.trace[1].dying);
  EXPECT_EQ(r.sounds, (std::vector<int>{3, 4}));
  EXPECT_EQ(r.ticks, 1 + 10) << "the first tick, then the ten explosion frames";
}

// The clock times of the painted frames of a level played for `ticks` ticks,
// with `pumpMs(n)` of the clock used by the pump after the n-th tick and `paintMs(n)` by the
// n-th frame.
struct PacedRun {
  std::vector<std::int64_t> frames;  // from the start of play
  int sleeps = 0;
  int timeLeft = 0;
};
PacedRun PlayPaced(
    int ticks, const std::function<int(int)>& pumpMs,
    const std::function<int(int)>& paintMs = [](int) { return 0; }) {
  FakeGame game;
  BuildLevel(game.state, {"", "", "", "", "", "", "", "", "", "@"});
  game.state.play.TimeLimit = 100;
  game.state.GameActive = true;
  game.host.StartLevelScript({Quit(ticks)});
  const std::int64_t start = game.host.now;
  PacedRun run;
  game.screen.onPaint = [&] {
    run.frames.push_back(game.host.now - start);
    game.host.now += paintMs(static_cast<int>(run.frames.size()));
  };
  game.host.onTick = [&](GameContext&, int tick) { game.host.now += pumpMs(tick + 1); };
  PlayLevel(game.ctx);
  run.sleeps = game.host.sleeps;
  run.timeLeft = game.state.play.TimeLeft;
  return run;
}

std::vector<std::int64_t> Every25ms(int count, std::int64_t from = 0) {
  std::vector<std::int64_t> times;
  for (int i = 0; i < count; ++i) times.push_back(from + 25 * i);
  return times;
}

// Ticks end on deadlines 25 ms apart: 40 a second, one sleep each, and the level time counts
// one second per 40 ticks.
TEST(Clock, FortyTicksASecond) {
  const PacedRun run = PlayPaced(80, [](int) { return 0; });
  EXPECT_EQ(run.frames, Every25ms(80));
  EXPECT_EQ(run.sleeps, 80) << "one wake-up a tick";
  EXPECT_EQ(run.timeLeft, 98);
}

// What the frame and the message pump take is part of the tick, not added to it.
TEST(Clock, DrawingAndPumpingCountInsideTheTick) {
  const PacedRun run = PlayPaced(
      40, [](int) { return 9; }, [](int) { return 7; });
  // Each pump follows a deadline and the next frame follows the pump.
  std::vector<std::int64_t> expected = Every25ms(39, 25 + 9);
  expected.insert(expected.begin(), 0);
  EXPECT_EQ(run.frames, expected);
}

// A tick that runs past its deadline is not made up: the next one gets a whole tick from the
// moment the slow one ended, and the pace holds from there.
TEST(Clock, ASlowTickIsNotMadeUp) {
  const PacedRun run = PlayPaced(
      7, [](int) { return 0; }, [](int frame) { return frame == 3 ? 40 : 0; });
  // Frame 3 starts at 50 and ends at 90; its pump runs at once, the next tick waits to 115.
  EXPECT_EQ(run.frames, (std::vector<std::int64_t>{0, 25, 50, 90, 115, 140, 165}));
}

// A window open in the pump (pause, information) holds play; afterwards the ticks go on at
// their pace without a burst of catching up.
TEST(Clock, AWindowInThePumpHoldsPlayWithoutCatchingUp) {
  const PacedRun run = PlayPaced(7, [](int tick) { return tick == 3 ? 3000 : 0; });
  // The pump after the third tick runs at 75 and returns at 3075.
  EXPECT_EQ(run.frames, (std::vector<std::int64_t>{0, 25, 50, 3075, 3100, 3125, 3150}));
}

TEST(Clock, CountDownVoicesOnlyTheLastSixteenSeconds) {
  struct Case {
    int before;
    std::vector<int> sounds;
  };
  for (const Case& c :
       {Case{17, {}}, Case{16, {22}}, Case{8, {14}}, Case{1, {7}}, Case{0, {}}, Case{-3, {}}}) {
    GameState s;
    RecordingSounds sounds;
    s.play.TimeLeft = c.before;
    CountDown(s.play, &sounds);
    EXPECT_EQ(s.play.TimeLeft, c.before - 1);
    EXPECT_EQ(sounds.played, c.sounds) << "from " << c.before;
  }
}

TEST(GiveUpRule, OnlyWhenNeitherDyingNorLeaving) {
  for (auto [dying, exiting] : {std::pair{false, false}, {true, false}, {false, true}}) {
    GameState s;
    RecordingSounds sounds;
    s.play.Dying = dying;
    s.play.Exiting = exiting;
    s.play.ExplosionFrame = 6;
    GiveUp(s.play, &sounds);
    const bool starts = !dying && !exiting;
    EXPECT_TRUE(s.play.Dying || exiting);
    EXPECT_EQ(s.play.ExplosionFrame, starts ? 0 : 6);
    EXPECT_EQ(sounds.played, (starts ? std::vector<int>{3, 4} : std::vector<int>{}));
  }
}

// Giving up ends the level as a death; the environment loop runs only while the level does.
TEST(GiveUpRule, EndsTheLevelLikeADeath) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "@"}},
                         {At(5, [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); })});
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.ticks, 5 + 10) << "five ticks, then the ten explosion frames";
  EXPECT_EQ(r.sounds, (std::vector<int>{3, 4}));
}

// Quitting leaves at once, keeps the won flag as it was and leaves the game timer to the
// closing window.
TEST(Quit, LeavesAtOnceAndLeavesTheTimerAlone) {
  PlayResult playing = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "@"}}, {Quit(20)});
  EXPECT_FALSE(playing.won);
  EXPECT_EQ(playing.ticks, 20);
  EXPECT_TRUE(playing.timerRunningAfter);

  PlayResult leaving = PlayMap({.map = {"@*", "##"}}, {Press(1, Key::Right), Quit(10)});
  EXPECT_TRUE(leaving.won) << "entered the exit before the quit";
  EXPECT_TRUE(leaving.state.play.Exiting) << "quit during the exit frames";
  EXPECT_EQ(leaving.ticks, 10);
}

// The information window opened during play shows the time left, costs a second and gives the
// running game timer back; play goes on.
TEST(InfoDuringPlay, CostsASecondAndPlayGoesOn) {
  FakeGame game;
  BuildLevel(game.state, {"", "", "", "", "", "", "", "", "", "@"});
  game.state.play.TimeLimit = 30;
  game.state.PlayerLevel = {0, 4};
  game.state.PlayerScore = {0, 0};
  game.host.StartLevelScript({At(5, [](GameContext& ctx) { ShowInfo(ctx); }), Quit(10)});
  PlayLevel(game.ctx);
  ASSERT_EQ(game.dialogs.infos.size(), 1u);
  EXPECT_EQ(game.dialogs.infos[0].tijd, "30 sec.");
  EXPECT_EQ(game.state.play.TimeLeft, 29);
  EXPECT_FALSE(game.dialogs.timerRunningInDialog);
  EXPECT_TRUE(game.host.timerRunning);
  EXPECT_EQ(game.screen.paints, 10 + 1) << "ten ticks and the frozen frame";
}

TEST(Quit, EnvironmentLoopRunsWhileTheLevelPlays) {
  FakeGame game;
  BuildLevel(game.state, {"@"});
  game.host.StartLevelScript({Quit(3)});
  PlayLevel(game.ctx);
  EXPECT_EQ(game.sounds.environment, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tumbrix::testing
