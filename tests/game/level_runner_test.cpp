// The headless runner plays a level exactly as the real play loop does on a virtual clock: the
// same ball, the same count-down, the same end. A copy of a runner is a snapshot that plays on
// as the original would.
#include "game/level_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/level_source.h"
#include "game/play_loop.h"
#include "game/tape.h"
#include "support/scripted_play.h"

namespace tumbrix::testing {
namespace {

struct Moment {
  int x, y, liftY, timeLeft, flags, bombs;
  bool dying, exiting;
  bool operator==(const Moment&) const = default;
};
Moment MomentOf(const LevelPlay& p) {
  return {p.BallX, p.BallY, p.LiftY, p.TimeLeft, p.FlagsTaken, p.BombsCarried, p.Dying, p.Exiting};
}

// The tape played by the real play loop in a headless game: the key changes arrive through
// the message pump, the count-down from the game timer.
std::vector<Moment> PlayedByTheLoop(const std::vector<unsigned char>& bytes, const Tape& tape,
                                    bool& won) {
  FakeGame game;
  // What the level before left behind, which setting the level up keeps.
  game.state.play.LiftPause = tape.start.liftPause;
  game.state.play.OnLift = tape.start.onLift;
  ApplyLevel(game.state, ReadLevel(bytes, tape.mirror), "");
  game.state.play.TimeLimit =
      PlayedTimeLimit(game.state.play.TimeLimit, tape.difficulty, 0, kNoBestTime, kNoBestTime);
  game.state.play.FrameCount = HeadlessFrameCounts();
  game.state.GameActive = true;
  game.state.PlayerLevel = {0, 1};
  game.state.PlayerScore = {0, 0};
  game.settings.PlayerDifficulty = {0, tape.difficulty, tape.difficulty};
  std::multimap<int, Action> script;
  for (const KeyChange& c : tape.changes) {
    script.emplace(c.tick,
                   [c](GameContext& ctx) { SetSteeringKey(ctx.state.play, c.key, c.down); });
  }
  game.host.StartLevelScript(std::move(script));
  // The play after each tick and the message pump that follows it, the game timer's count-down
  // included; the last tick has no pump.
  std::vector<Moment> moments;
  game.host.afterPump = [&moments](GameContext& ctx) {
    moments.push_back(MomentOf(ctx.state.play));
  };
  won = PlayLevel(game.ctx);
  moments.push_back(MomentOf(game.state.play));
  return moments;
}

std::vector<Moment> PlayedByTheRunner(const std::vector<unsigned char>& bytes, const Tape& tape,
                                      bool& won) {
  std::vector<Moment> moments;
  won = ReplayTape(bytes, tape, 20000, [&moments](const LevelPlay& play, int) {
          moments.push_back(MomentOf(play));
        }).won;
  return moments;
}

std::string ShippedText(const std::string& name) {
  std::ifstream in(std::string(TUMBRIX_LEVEL_SOURCES) + "/" + name);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Shipped levels with their tapes (a lift that rests, bombs, flags), a level whose time runs
// out, and one given up on the way by a deadly tile.
TEST(LevelRunner, PlaysTicksAndCountDownAsThePlayLoop) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    Tape tape;
  };
  std::vector<Case> cases;
  for (const char* level : {"1994/s2", "1994/s10", "2004/s40", "2004/Extreem/s12"}) {
    LevelSource source;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(ShippedText(std::string(level) + ".txt"), source, error));
    const auto tapes = ParseTapes(ShippedText(std::string(level) + ".tape"), error);
    ASSERT_TRUE(tapes.has_value()) << error;
    for (const Tape& tape : *tapes) cases.push_back({level, CompileLevel(source), tape});
  }
  cases.push_back({"time runs out", MapLevelFile({"", "", "", "", "", "", "", "", "", "@"}, 3),
                   Tape{3, false, {}, {{50, SteeringKey::Right, true}}}});
  cases.push_back({"a deadly tile", MapLevelFile({"@....v", "######"}),
                   Tape{4, true, {}, {{10, SteeringKey::Left, true}}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " difficulty " + std::to_string(c.tape.difficulty) +
                 (c.tape.mirror ? " mirrored" : ""));
    bool loopWon = false, runnerWon = false;
    const std::vector<Moment> loop = PlayedByTheLoop(c.bytes, c.tape, loopWon);
    const std::vector<Moment> runner = PlayedByTheRunner(c.bytes, c.tape, runnerWon);
    EXPECT_EQ(loopWon, runnerWon);
    ASSERT_EQ(loop.size(), runner.size());
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_EQ(loop[i], runner[i]) << "tick " << i + 1;
  }
}

// What a level's start takes over: a lift that is resting when the level starts (difficulty 1
// and 2) waits out its rest first; at difficulty 3 it moves at once.
TEST(LevelRunner, TheLiftsCarriedOverRestDelaysItAtTheEasyDifficulties) {
  const std::vector<unsigned char> bytes =
      MapLevelFile({"", "", "", "", "", "", "", "", "@", "=#"}, 90, /*lift up*/ 0);
  for (int difficulty : {2, 3}) {
    LevelRunner fresh(bytes, {difficulty, 0, false});
    LevelRunner resting(bytes, {difficulty, 0, false}, {20, false});
    const int startY = fresh.Play().LiftY;
    for (int i = 0; i < 3; ++i) {
      fresh.Step();
      resting.Step();
    }
    EXPECT_NE(fresh.Play().LiftY, startY) << "difficulty " << difficulty;
    if (difficulty < 3) {
      EXPECT_NE(fresh.Play().LiftY, resting.Play().LiftY) << "difficulty " << difficulty;
    } else {
      EXPECT_EQ(fresh.Play().LiftY, resting.Play().LiftY) << "difficulty " << difficulty;
    }
  }
}

// A copy taken in the middle of a level plays on exactly as the level it was copied from.
TEST(LevelRunner, ACopyIsASnapshot) {
  LevelRunner run(MapLevelFile({"@.l.o.+..*", "##########"}), {3, 0, false});
  run.SetKey(SteeringKey::Right, true);
  for (int i = 0; i < 30; ++i) run.Step();
  LevelRunner copy = run;
  for (int i = 0; i < 200 && !run.Ended(); ++i) {
    run.Step();
    copy.Step();
    ASSERT_EQ(MomentOf(run.Play()), MomentOf(copy.Play())) << i;
    ASSERT_EQ(run.ClockMs(), copy.ClockMs());
  }
  EXPECT_EQ(run.Won(), copy.Won());
}

}  // namespace
}  // namespace tumbrix::testing
