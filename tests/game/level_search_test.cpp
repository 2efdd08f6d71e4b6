// The level search finds wins that replay as found, plain and mirrored, and at every
// difficulty of a folder; it finds none on a level that cannot be won.
#include "game/level_search.h"

#include <gtest/gtest.h>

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
  const std::vector<std::string> map = {"................", "................", "................",
                                        "................", "................", "................",
                                        "................", "................", "@.o..+..l..+..*.",
                                        "################"};
  const std::vector<unsigned char> bytes = CompileLevel(Source(map));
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

}  // namespace
}  // namespace tumbrix
