// The pit under a lift: a ball that drops into the shaft while the lift is up must not be left
// alive for good in the cell the lift comes down to. A deadly tile the ball can reach from there,
// a way out to a side, or a shaft the ball cannot enter below the lift, each clears it.
#include "lift_pit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/level_source.h"

namespace tumbrix::verifier {
namespace {

LevelData LevelOf(const std::vector<std::string>& map) {
  LevelSource level;
  level.title = "Put";
  level.time = 200;
  level.liftDirection = 0;
  level.map = map;
  return ReadLevel(CompileLevel(level), false);
}

struct PitCase {
  const char* name;
  std::vector<std::string> map;
  std::optional<std::pair<int, int>> pit;
};

class LiftPitCheck : public ::testing::TestWithParam<PitCase> {};

TEST_P(LiftPitCheck, FindsTheCellABallIsStuckInUnderTheLift) {
  const PitCase& c = GetParam();
  for (int difficulty : {2, 4}) {
    EXPECT_EQ(LiftPit(LevelOf(c.map), difficulty), c.pit) << "difficulty " << difficulty;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LiftPitCheck,
    ::testing::Values(
        // The corridor passes the shaft; the lift's cell in the floor is walled on both sides.
        PitCase{"WalledHome",
                {"*..l............", "#######.########", "................", "................",
                 "................", "................", "................", "................",
                 "...@............", "#######=########"},
                std::pair{8, 10}},
        // The same, with the deadly tile beside the lift's cell under the wall.
        PitCase{"DeadlyTileBeside",
                {"*..l............", "#######.########", "................", "................",
                 "................", "................", "................", "........#.......",
                 "...@....#.......", "#######=v#######"},
                std::nullopt},
        // The lift's cell has water under it: a ball falling into the shaft falls on into it.
        PitCase{"DeadlyTileUnder",
                {"*..l............", "#######.########", "................", "................",
                 "................", "................", "................", "...@............",
                 "#######=########", "#######v########"},
                std::nullopt},
        // The lift's cell opens to the right onto a lower floor the ball can roll along.
        PitCase{"OpenToASide",
                {"*..l............", "#######.########", "................", "................",
                 "................", "................", "................", "...@............",
                 "#######=........", "################"},
                std::nullopt},
        // No side of the shaft is open below the lift's top: the ball only ever falls onto it.
        PitCase{"ShaftClosedBelow",
                {"*..l............", "#######.########", ".......@........", "######.#########",
                 "######.#########", "######.#########", "######.#########", "######.#########",
                 "######.#########", "######=#########"},
                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LiftPitCheck, ALevelWithoutALiftHasNoPit) {
  EXPECT_EQ(LiftPit(LevelOf({"*..l............", "################", "................",
                             "................", "................", "................",
                             "................", "................", "...@............",
                             "################"}),
                    2),
            std::nullopt);
}

}  // namespace
}  // namespace tumbrix::verifier
