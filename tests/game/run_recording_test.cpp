// Recording runs: every shipped tape played through the real play loop and its input path comes
// back as a run that replays to the same end; the lift's state a level takes over from the one
// before is part of the run; a game keeps the last, the best and the record run in the level
// set's runs folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/best_times.h"
#include "game/game_driver.h"
#include "game/key_input.h"
#include "game/level_loader.h"
#include "game/level_runner.h"
#include "game/play_loop.h"
#include "game/run_files.h"
#include "game/run_keeping.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace tumbrix::testing {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ShippedLevel {
  std::string name;  // "1994/s7"
  std::vector<unsigned char> bytes;
  std::vector<Tape> tapes;
};

std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> levels;
  const std::filesystem::path root = TUMBRIX_LEVEL_SOURCES;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".tape") continue;
    ShippedLevel level;
    level.name = std::filesystem::relative(entry.path(), root).replace_extension().string();
    std::filesystem::path source = entry.path();
    LevelSource parsed;
    std::string error;
    if (!ParseLevelSource(ReadText(source.replace_extension(".txt")), parsed, error)) {
      ADD_FAILURE() << level.name << ": " << error;
      continue;
    }
    level.bytes = CompileLevel(parsed);
    const auto tapes = ParseTapes(ReadText(entry.path()), error);
    if (!tapes) {
      ADD_FAILURE() << level.name << ": " << error;
      continue;
    }
    level.tapes = *tapes;
    levels.push_back(std::move(level));
  }
  return levels;
}

struct Position {
  int x, y;
  bool operator==(const Position&) const = default;
};

struct RealRun {
  bool won = false;
  std::vector<Position> ball;  // after each tick that did not end the level
  std::optional<Tape> recorded;
};

// Plays the level in a headless game through the real play loop, the tape's keys pressed and
// let go through the keyboard's entry points in the pump that follows their tick.
RealRun PlayThroughInput(const std::vector<unsigned char>& bytes, const Tape& tape) {
  FakeGame game;
  GameState& s = game.state;
  const LevelData level = ReadLevel(bytes, tape.mirror);
  ApplyLevel(s, level, "");
  s.play.TimeLimit = PlayedTimeLimit(level.timeLimit, tape.difficulty, 0, kNoBestTime, kNoBestTime);
  s.play.LiftPause = tape.start.liftPause;
  s.play.OnLift = tape.start.onLift;
  s.play.FrameCount = HeadlessFrameCounts();
  s.GameActive = true;
  s.PlayerLevel = {0, 1};
  s.PlayerScore = {0, 0};
  s.CurrentPlayer = 1;
  game.settings.PlayerDifficulty = {0, tape.difficulty, tape.difficulty};
  game.settings.PlayerMirror = {false, tape.mirror, tape.mirror};
  std::multimap<int, Action> script;
  for (const KeyChange& c : tape.changes) {
    script.emplace(c.tick, [c](GameContext& ctx) {
      if (c.down) {
        SteeringKeyDown(ctx.state, c.key);
      } else {
        SteeringKeyUp(ctx.state, c.key);
      }
    });
  }
  RealRun run;
  game.host.onTick = [&run](GameContext& ctx, int) {
    run.ball.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
  };
  game.host.StartLevelScript(std::move(script));
  run.won = PlayLevel(game.ctx);
  run.recorded = RecordedTape(s.recorder, run.won, s.play.TimeLimit - s.play.TimeLeft + 1);
  return run;
}

// The tape's changes that change a key as the play sees it, as the recorder keeps them: a
// "-fire" after a bomb went off has nothing left to let go, and the changes of one tick count by
// their net effect (a key pressed and let go again before the next tick changes nothing), in the
// order left, right, fire. Found by replaying the tape on the runner.
std::vector<KeyChange> EffectiveChanges(const std::vector<unsigned char>& bytes, const Tape& tape) {
  LevelRunner runner(bytes, TapeRules(tape), tape.start);
  std::vector<KeyChange> kept;
  std::size_t next = 0;
  auto held = [&runner](SteeringKey key) {
    const LevelPlay& p = runner.Play();
    return key == SteeringKey::Left    ? p.KeyLeft
           : key == SteeringKey::Right ? p.KeyRight
                                       : p.KeyFire;
  };
  constexpr SteeringKey kKeys[] = {SteeringKey::Left, SteeringKey::Right, SteeringKey::Fire};
  while (!runner.Ended() && next < tape.changes.size()) {
    runner.Step();
    if (runner.Ended()) break;
    bool before[3];
    for (int k = 0; k < 3; ++k) before[k] = held(kKeys[k]);
    for (; next < tape.changes.size() && tape.changes[next].tick == runner.Ticks(); ++next) {
      runner.SetKey(tape.changes[next].key, tape.changes[next].down);
    }
    for (int k = 0; k < 3; ++k) {
      if (held(kKeys[k]) != before[k]) kept.push_back({runner.Ticks(), kKeys[k], !before[k]});
    }
  }
  return kept;
}

// Every tape of every shipped level, plain and mirrored, at every difficulty it is proven for.
TEST(Recording, EveryShippedTapeComesBackAsARunThatReplaysTheSame) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 225u);
  for (const ShippedLevel& level : levels) {
    for (const Tape& tape : level.tapes) {
      SCOPED_TRACE(level.name + " difficulty " + std::to_string(tape.difficulty) +
                   (tape.mirror ? " mirrored" : ""));
      const RealRun real = PlayThroughInput(level.bytes, tape);
      const RunResult proven = ReplayTape(level.bytes, tape);
      ASSERT_TRUE(real.recorded.has_value());
      const Tape& run = *real.recorded;
      EXPECT_EQ(real.won, proven.won);
      EXPECT_TRUE(real.won) << "a shipped tape wins its level";
      EXPECT_EQ(run.changes, EffectiveChanges(level.bytes, tape));
      EXPECT_EQ(run.start, tape.start);
      EXPECT_EQ(run.difficulty, tape.difficulty);
      EXPECT_EQ(run.mirror, tape.mirror);
      ASSERT_TRUE(run.ended.has_value());
      EXPECT_EQ(run.ended->ticks, proven.ticks);

      // The run written out and read back replays to the same end, the ball where the real
      // play had it after every tick.
      std::string error;
      const auto again = ParseTapes(FormatTapes({run}, ""), error);
      ASSERT_TRUE(again.has_value()) << error;
      ASSERT_EQ(again->size(), 1u);
      EXPECT_EQ(again->front(), run);
      std::vector<Position> ball;
      const RunResult replay =
          ReplayTape(level.bytes, again->front(), 20000, [&ball](const LevelPlay& play, int) {
            ball.push_back({play.BallX, play.BallY});
          });
      EXPECT_EQ(replay.won, real.won);
      EXPECT_EQ(replay.ticks, run.ended->ticks);
      EXPECT_EQ(replay.secondsUsed, run.ended->seconds);
      ASSERT_GE(ball.size(), real.ball.size());
      ball.resize(real.ball.size());  // the tick that ends the level has no pump after it
      EXPECT_TRUE(ball == real.ball) << "the replay's ball left the real one's path";
    }
  }
}

// Keys that change inside a tick's pump, held over many ticks, auto-repeated, and fire used up
// by a bomb: the run holds what the play saw, and it replays the same path.
TEST(Recording, KeysAsThePlaySawThem) {
  const std::vector<unsigned char> bytes =
      MapLevelFile({"", "", "", "...+", ".@.o", "################"}, 5);
  Tape tape;
  tape.difficulty = 3;
  tape.changes = {{1, SteeringKey::Fire, true},    {1, SteeringKey::Right, true},
                  {5, SteeringKey::Right, true},   {6, SteeringKey::Right, true},
                  {14, SteeringKey::Right, false}, {20, SteeringKey::Fire, false},
                  {30, SteeringKey::Right, true},  {31, SteeringKey::Left, true},
                  {32, SteeringKey::Left, false}};
  const RealRun real = PlayThroughInput(bytes, tape);
  ASSERT_TRUE(real.recorded.has_value());
  const std::vector<KeyChange> expected = {
      {1, SteeringKey::Right, true},   {1, SteeringKey::Fire, true},
      {14, SteeringKey::Right, false}, {30, SteeringKey::Right, true},
      {31, SteeringKey::Left, true},   {32, SteeringKey::Left, false}};
  EXPECT_EQ(real.recorded->changes, expected)
      << "repeats are no change; fire was used up by the bomb, so letting go changes nothing";
  std::vector<Position> ball;
  ReplayTape(bytes, *real.recorded, 20000, [&ball](const LevelPlay& play, int) {
    ball.push_back({play.BallX, play.BallY});
  });
  ball.resize(real.ball.size());
  EXPECT_TRUE(ball == real.ball);
}

// A difficulty changed in the options window during play, and more key changes than a run may
// hold, leave a run that would not replay: it is not kept.
TEST(Recording, ARunThatWouldNotReplayIsNotKept) {
  RunRecorder recorder;
  LevelPlay play;
  recorder.Begin(play, 2, false, 90);
  recorder.Stepped(play, 2);
  EXPECT_TRUE(recorder.Exact());
  recorder.Stepped(play, 3);
  EXPECT_FALSE(recorder.Exact());

  recorder.Begin(play, 2, false, 90);
  for (std::size_t i = 0; i <= kMaxRunChanges; ++i) {
    recorder.Stepped(play, 2);
    play.KeyRight = !play.KeyRight;
    recorder.Pumped(play);
  }
  EXPECT_FALSE(recorder.Exact());
  EXPECT_EQ(recorder.Changes().size(), kMaxRunChanges);
}

class RunKeepingTest : public ::testing::Test {
 protected:
  RunKeepingTest() {
    game.state.AppPath = folder.AppPath();
    game.settings.PlayerName = {"", "Ann", "Bob"};
    game.settings.Language = Language::English;
    game.settings.PlayerDifficulty = {0, 2, 2};  // level folder "1994/", times in the data folder
    game.settings.PlayerMirror = {false, false, false};
  }
  void WriteLevel(int n, const std::vector<unsigned char>& bytes) {
    folder.WriteBytes("1994/s" + std::to_string(n) + ".bal", bytes);
  }
  std::vector<unsigned char> LevelBytes(int n) const {
    const std::string text = folder.Read("1994/s" + std::to_string(n) + ".bal");
    return {text.begin(), text.end()};
  }
  TempFolder folder;
  FakeGame game;
};

// The lift's rest as the first level left it carries over into the second: the run of the
// second level starts with it and replays the real path only with it.
TEST_F(RunKeepingTest, ARunAfterAnotherLevelTakesTheLiftOver) {
  // The lift reverses against the wall under it at once and rests; the ball falls into the
  // exit meanwhile, so the level ends with the lift at rest.
  WriteLevel(1, MapLevelFile({"@...=", "*...#"}, 90, 1));
  // The ball rolls right onto the lift's shaft: where the lift is then decides its path.
  WriteLevel(2, MapLevelFile({"", "", "", "", "", "", "@...=......l..*", "####.##########", "....#",
                              "....#"},
                             90, 1));
  game.settings.StartLevel = 1;
  std::vector<Position> second;
  int intro = 0;
  game.dialogs.onIntro = [&](GameContext&, const LevelIntroView&, int n) {
    intro = n;
    if (n == 2) game.host.StartLevelScript({Press(1, Key::Right)});
    if (n == 3) return false;  // the game ends at the third intro
    return true;
  };
  game.host.onTick = [&](GameContext& ctx, int) {
    // Only while the level plays: not the end-of-level caption's wait.
    if (intro == 2 && ctx.state.LevelInPlay)
      second.push_back({ctx.state.play.BallX, ctx.state.play.BallY});
  };
  RunGame(game.ctx, 1);
  ASSERT_GE(intro, 2);

  std::string error;
  const std::optional<Tape> run =
      LoadRun(folder.AppPath(), RunKind::Last, 2, "Ann", LevelBytes(2), error);
  ASSERT_TRUE(run.has_value()) << error;
  EXPECT_NE(run->start, CarriedOver{}) << "the first level left the lift at rest";
  ASSERT_TRUE(run->ended.has_value());

  auto replay = [&](const Tape& tape) {
    std::vector<Position> ball;
    ReplayTape(LevelBytes(2), tape, 20000, [&ball](const LevelPlay& play, int) {
      ball.push_back({play.BallX, play.BallY});
    });
    ball.resize(second.size());
    return ball;
  };
  EXPECT_TRUE(replay(*run) == second) << "the replay left the real path";
  Tape fresh = *run;
  fresh.start = {};
  EXPECT_FALSE(replay(fresh) == second) << "without the lift's state the run goes elsewhere";
}

// Won, won slower, lost: the last run is always the latest, the best and the record runs are the
// ones that set the times; another player's slower win sets only its own best.
TEST_F(RunKeepingTest, KeepsTheLastTheBestAndTheRecordRun) {
  // The exit to the right: a run is as quick as the right key is pressed early.
  WriteLevel(1, MapLevelFile({"", "", "", "", "@.........*", "################"}, 90));
  WriteLevel(2, MapLevelFile({"", "", "", "", "@.........*", "################"}, 90));
  struct Game {
    int player;   // 1 Ann, 2 Bob
    int pressAt;  // tick the right arrow goes down, 0 to give up
  };
  auto play = [&](Game g) {
    game.settings.StartLevel = 1;
    game.settings.TwoPlayers = false;
    game.settings.PlayerName[1] = g.player == 1 ? "Ann" : "Bob";
    const int first = static_cast<int>(game.dialogs.intros.size()) + 1;
    game.dialogs.onIntro = [&, g, first](GameContext&, const LevelIntroView&, int n) {
      if (n > first) return false;
      if (g.pressAt > 0) {
        game.host.StartLevelScript({Press(g.pressAt, Key::Right)});
      } else {
        game.host.StartLevelScript(
            {At(3, [](GameContext& ctx) { GiveUp(ctx.state.play, &ctx.sounds); })});
      }
      return true;
    };
    RunGame(game.ctx, 1);
  };
  auto endTicks = [&](RunKind kind, const std::string& name) {
    std::string error;
    const auto run = LoadRun(folder.AppPath(), kind, 1, name, LevelBytes(1), error);
    return run && run->ended ? run->ended->ticks : -1;
  };
  play({1, 1});
  const int quick = endTicks(RunKind::Last, "Ann");
  ASSERT_GT(quick, 0);
  EXPECT_EQ(endTicks(RunKind::Best, "Ann"), quick);
  EXPECT_EQ(endTicks(RunKind::Record, ""), quick);

  play({1, 80});  // two seconds slower
  const int slow = endTicks(RunKind::Last, "Ann");
  EXPECT_GT(slow, quick + 40);
  EXPECT_EQ(endTicks(RunKind::Best, "Ann"), quick);
  EXPECT_EQ(endTicks(RunKind::Record, ""), quick);

  play({2, 80});
  EXPECT_EQ(endTicks(RunKind::Best, "Bob"), slow);
  EXPECT_EQ(endTicks(RunKind::Record, ""), quick) << "Bob's run set no record";

  play({1, 0});
  std::string error;
  const auto lost = LoadRun(folder.AppPath(), RunKind::Last, 1, "Ann", LevelBytes(1), error);
  ASSERT_TRUE(lost && lost->ended) << error;
  EXPECT_FALSE(lost->ended->won);
  EXPECT_EQ(endTicks(RunKind::Best, "Ann"), quick);
  EXPECT_EQ(ListRuns(folder.AppPath()), (std::vector<RunEntry>{{RunKind::Record, 1, ""},
                                                               {RunKind::Best, 1, "Ann"},
                                                               {RunKind::Best, 1, "Bob"},
                                                               {RunKind::Last, 1, "Ann"},
                                                               {RunKind::Last, 1, "Bob"}}));
  // Nothing but runs and the best times beside the levels.
  for (const std::string& entry : folder.AllEntries()) {
    EXPECT_TRUE(entry.starts_with("game/runs") || entry.starts_with("game/1994") ||
                entry.ends_with(".rec") || entry == "game" || entry.ends_with(".dat") ||
                entry.ends_with(".ini"))
        << entry;
  }
}

}  // namespace
}  // namespace tumbrix::testing
