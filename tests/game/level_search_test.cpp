// The level search finds wins that replay as found, plain and mirrored, and at every
// difficulty of a folder; it finds none on a level that cannot be won. The quick proof answers,
// can be stopped and says how far it has come; the fastest-win search shortens a slow win.
#include "game/level_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "game/level_source.h"
#include "game/tape.h"

namespace tumbrix {
namespace {

LevelSource Source(const std::vector<std::string>& map, bool lift = false) {
  LevelSource level;
  level.title = "Proef";
  level.time = 200;
  level.liftDirection = lift ? 0 : 1;
  level.map = map;
  return level;
}

// A bomb to fetch, a wall to blow, flags below, and the lift back up to the exit.
const std::vector<std::string> kLiftLevel = {
    "*.......l.......", "##########.#####", "................", "................",
    "................", "................", "................", "..l.............",
    "@..o..+....l....", "##########=#####"};

// One bomb for two walls: no win, but nothing shows it before the bomb is spent.
const std::vector<std::string> kOneBombTwoWalls = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "@.o..+..l..+..*.", "################"};

struct SearchCase {
  const char* name;
  int difficulty;
  bool mirror;
};

class LevelSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(LevelSearch, FindsAWinThatReplaysAsAWin) {
  const SearchCase& c = GetParam();
  const std::vector<unsigned char> bytes = CompileLevel(Source(kLiftLevel, true));
  const SearchResult found =
      FindWin(ReadLevel(bytes, c.mirror), c.difficulty, c.mirror, SearchLimits{});
  ASSERT_TRUE(found.tape.has_value());
  EXPECT_EQ(found.tape->difficulty, c.difficulty);
  EXPECT_EQ(found.tape->mirror, c.mirror);
  const RunResult replay = ReplayTape(bytes, *found.tape);
  EXPECT_TRUE(replay.won);
  // The replay plays on through the ten frames of leaving by the exit.
  EXPECT_EQ(replay.ticks, found.ticks + 10);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, LevelSearch,
                         ::testing::Values(SearchCase{"LiftRestsPlain", 2, false},
                                           SearchCase{"LiftRestsMirrored", 2, true},
                                           SearchCase{"LiftNeverRestsPlain", 4, false},
                                           SearchCase{"LiftNeverRestsMirrored", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSearch, FindsNothingWhereTheOnlyBombIsNeededTwice) {
  const std::vector<unsigned char> bytes = CompileLevel(Source(kOneBombTwoWalls));
  SearchLimits quick;
  quick.beamWidth = 300;
  EXPECT_FALSE(FindWin(ReadLevel(bytes, false), 2, false, quick).tape.has_value());
  EXPECT_FALSE(OutOfReachAtStart(ReadLevel(bytes, false)).empty() &&
               FindWin(ReadLevel(bytes, false), 2, false, quick).tape.has_value());
}

TEST(LevelSearch, NamesTheFlagsAndTheExitThatCannotBeReached) {
  const std::vector<std::string> map = {"..l.............", "################", "................",
                                        "................", "................", "................",
                                        "................", "................", "@.........vv..*.",
                                        "################"};
  const auto out = OutOfReachAtStart(ReadLevel(CompileLevel(Source(map)), false));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], (std::pair<int, int>{3, 1}));   // above the ball, and no lift
  EXPECT_EQ(out[1], (std::pair<int, int>{15, 9}));  // past the deadly tiles
}

// The editor's proof: a win that replays, a progress that only rises and ends at 1.
TEST(LevelSearch, ProveFindsAWinAndReportsProgressUpToOne) {
  const std::vector<unsigned char> bytes = CompileLevel(Source(kLiftLevel, true));
  std::vector<double> seen;
  SearchControl control;
  control.progress = [&seen](double done) { seen.push_back(done); };
  const SearchResult found = Prove(ReadLevel(bytes, false), {3, false, {}}, control);
  ASSERT_TRUE(found.tape.has_value());
  EXPECT_TRUE(ReplayTape(bytes, *found.tape).won);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.front(), 0.0);
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
}

// A cancelled proof stops at its next choice, even on a level it could never win.
TEST(LevelSearch, ACancelledProofStopsWithoutAnAnswer) {
  std::atomic<bool> cancel{false};
  int calls = 0;
  SearchControl control;
  control.cancel = &cancel;
  control.progress = [&](double) {
    if (++calls == 5) cancel = true;
  };
  const SearchResult found =
      Prove(ReadLevel(CompileLevel(Source(kOneBombTwoWalls)), false), {}, control);
  EXPECT_FALSE(found.tape.has_value());
  EXPECT_EQ(calls, 6);  // five choices, then the closing 1
}

// The search starts from what the level before left behind (here the lift resting on at
// difficulty 2): the tape it finds says so and wins with it, and the same keys from a lift that
// moves at once no longer reach the exit in that tick.
TEST(LevelSearch, SearchesFromWhatTheStartTookOver) {
  const std::vector<unsigned char> bytes = CompileLevel(Source(kLiftLevel, true));
  const LevelData level = ReadLevel(bytes, false);
  const CarriedOver resting{1, false};
  SearchLimits limits;
  limits.beamWidth = 1000;
  const SearchResult found = FindWin(level, {2, false, resting}, limits);
  ASSERT_TRUE(found.tape.has_value());
  EXPECT_EQ(found.tape->start, resting);
  EXPECT_EQ(WinningTick(level, *found.tape), found.ticks);
  EXPECT_TRUE(ReplayTape(bytes, *found.tape).won);
  Tape fromRest = *found.tape;
  fromRest.start = {};
  EXPECT_NE(WinningTick(level, fromRest), found.ticks);
}

// A narrow beam can lose its way: on the lift level a beam of 300 wanders for thousands of ticks
// before it wins. Giving up once its best state has come no closer to a win for a while drops it
// early (the proof then tries a wider beam), and does not stop a beam that keeps its way.
TEST(LevelSearch, ASearchThatComesNoCloserGivesUp) {
  const LevelData lift = ReadLevel(CompileLevel(Source(kLiftLevel, true)), false);
  SearchLimits narrow;
  narrow.beamWidth = 300;
  SearchLimits impatient = narrow;
  impatient.giveUpAfter = 400;
  const SearchResult wandering = FindWin(lift, 2, false, narrow);
  ASSERT_TRUE(wandering.tape.has_value());
  const SearchResult givenUp = FindWin(lift, 2, false, impatient);
  EXPECT_FALSE(givenUp.tape.has_value());
  EXPECT_LT(givenUp.statesSeen * 4, wandering.statesSeen);

  SearchLimits wide = impatient;
  wide.beamWidth = 1000;
  const SearchResult kept = FindWin(lift, 2, false, wide);
  ASSERT_TRUE(kept.tape.has_value());
  EXPECT_LT(kept.ticks * 2, wandering.ticks);
}

// A win that dawdles (the ball rolls the wrong way first) is a guide: the restarts along it
// find the straight way, which replays faster.
TEST(LevelSearch, TheFastestWinSearchShortensASlowGuide) {
  const std::vector<std::string> map = {"................", "................", "................",
                                        "................", "................", "................",
                                        "................", "................", "....@.....l....*",
                                        "################"};
  const std::vector<unsigned char> bytes = CompileLevel(Source(map));
  Tape slow;
  slow.difficulty = 3;
  slow.changes = {
      {1, SteeringKey::Left, true}, {60, SteeringKey::Left, false}, {60, SteeringKey::Right, true}};
  const LevelData level = ReadLevel(bytes, false);
  const int slowTick = WinningTick(level, slow);
  ASSERT_GT(slowTick, 0) << "the guide must win";

  FastestWinOptions options;
  options.guides = {slow};
  options.rounds = 0;
  EXPECT_EQ(FindFastestWin(level, {3, false, {}}, options).ticks, slowTick)
      << "without restarts the guide is the answer";
  options.rounds = 3;
  const SearchResult found = FindFastestWin(level, {3, false, {}}, options);
  ASSERT_TRUE(found.tape.has_value());
  EXPECT_LT(found.ticks, slowTick - 40);
  EXPECT_EQ(WinningTick(level, *found.tape), found.ticks);
  EXPECT_TRUE(ReplayTape(bytes, *found.tape).won);
}

// A guide of the other side: left and right swap, fire stays, and the tape names the other side.
TEST(LevelSearch, AMirroredRouteSwapsTheSteeringKeysOnly) {
  Tape tape;
  tape.difficulty = 4;
  tape.mirror = false;
  tape.start = {7, true};
  tape.changes = {{3, SteeringKey::Left, true},
                  {9, SteeringKey::Fire, true},
                  {10, SteeringKey::Fire, false},
                  {12, SteeringKey::Left, false},
                  {12, SteeringKey::Right, true}};
  const Tape mirrored = MirroredRoute(tape);
  EXPECT_TRUE(mirrored.mirror);
  EXPECT_EQ(mirrored.difficulty, 4);
  EXPECT_EQ(mirrored.start, tape.start);
  const std::vector<KeyChange> expected = {{3, SteeringKey::Right, true},
                                           {9, SteeringKey::Fire, true},
                                           {10, SteeringKey::Fire, false},
                                           {12, SteeringKey::Right, false},
                                           {12, SteeringKey::Left, true}};
  EXPECT_EQ(mirrored.changes, expected);
  EXPECT_EQ(MirroredRoute(mirrored), tape);
}

}  // namespace
}  // namespace tumbrix
