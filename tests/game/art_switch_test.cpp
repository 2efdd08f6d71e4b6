#include "game/art_switch.h"

#include "support/fake_ports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumbrix::testing {
namespace {

struct Case {
  std::string startFolder;
  ArtSetChoice choice;
  std::string folder;                  // in force afterwards
  std::vector<std::string> loopCalls;  // what the environment loop is told
};

class SwitchArtSetTest : public ::testing::TestWithParam<Case> {};

// Every switch frees all three kinds first and reloads in the order level, fixed, board, even
// when the chosen set is already in force; only a chosen set changes the folder and the loop.
TEST_P(SwitchArtSetTest, FreesEverythingAndReloadsFromTheChosenFolder) {
  const Case& c = GetParam();
  FakeGame game;
  GameState& state = game.state;
  state.ArtFolder = c.startFolder;
  state.HazardObject = "object06";

  SwitchArtSet(state, game.sprites, game.sounds, game.screen, c.choice);

  std::vector<std::string> expected = {"free 1", "free 2", "free 3"};
  expected.insert(expected.end(), c.loopCalls.begin(), c.loopCalls.end());
  expected.push_back("level sprites " + c.folder + "object06");
  expected.push_back("fixed sprites " + c.folder + " bmp");
  expected.push_back("board surface");
  EXPECT_EQ(game.events, expected);
  EXPECT_EQ(state.ArtFolder, c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SwitchArtSetTest,
    ::testing::Values(Case{"2004/", ArtSetChoice::Art1994, "1994/", {"loop off"}},
                      Case{"1994/", ArtSetChoice::Art2004, "2004/", {"loop on"}},
                      Case{"2004/", ArtSetChoice::Art2004, "2004/", {"loop on"}},   // in force
                      Case{"1994/", ArtSetChoice::Art1994, "1994/", {"loop off"}},  // in force
                      Case{"1994/", ArtSetChoice::Current, "1994/", {}},            // folder kept
                      Case{"2004/", ArtSetChoice::Current, "2004/", {}}),
    [](const auto& info) {
      const Case& c = info.param;
      return "In" + c.startFolder.substr(0, 4) + "Choose" +
             (c.choice == ArtSetChoice::Art1994   ? "1994"
              : c.choice == ArtSetChoice::Art2004 ? "2004"
                                                  : "Current");
    });

// The counters start over with the new sets, except the dying explosion's, which the play
// loop is still counting towards the end of the death.
TEST(SwitchArtSet, ResetsTheAnimationCountersButNotTheExplosion) {
  GameState state;
  state.play.BallFrame = state.play.BombFrame = state.play.LiftFrame = state.play.BrickFrame =
      state.play.WallFrame = 7;
  state.play.ExitFrame = state.play.HazardFrame = state.play.FlagFrame = state.play.EmptyFrame = 7;
  state.play.ExplosionFrame = 6;
  state.play.BallRoll = 5.5f;
  FakeGame game;

  SwitchArtSet(state, game.sprites, game.sounds, game.screen, ArtSetChoice::Art1994);

  for (int counter : {state.play.BallFrame, state.play.BombFrame, state.play.LiftFrame,
                      state.play.BrickFrame, state.play.WallFrame, state.play.ExitFrame,
                      state.play.HazardFrame, state.play.FlagFrame, state.play.EmptyFrame})
    EXPECT_EQ(counter, 1);
  EXPECT_EQ(state.play.ExplosionFrame, 6);
  EXPECT_FLOAT_EQ(state.play.BallRoll, 5.5f);
}

}  // namespace
}  // namespace tumbrix::testing
