#include "game/art_switch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumbrix {
namespace {

// One log of every call through the ports, with the folder in force at each load.
struct Log {
  std::vector<std::string> calls;
};

class FakeSprites : public Sprites {
 public:
  FakeSprites(Log& log, const GameState& state) : log_(log), state_(state) {}
  void LoadFixedSprites(const std::string& folder, const std::string& ext) override {
    log_.calls.push_back("fixed " + folder + " " + ext);
  }
  void LoadLevelSprites() override { log_.calls.push_back("level " + state_.ArtFolder); }
  void FreeSprites(int kind) override { log_.calls.push_back("free " + std::to_string(kind)); }

 private:
  Log& log_;
  const GameState& state_;
};

class FakeSounds : public Sounds {
 public:
  explicit FakeSounds(Log& log) : log_(log) {}
  void PlaySound(int id) override { log_.calls.push_back("sound " + std::to_string(id)); }
  void UpdateEnvironmentLoop(bool on) override { log_.calls.push_back(on ? "loop on" : "loop off"); }

 private:
  Log& log_;
};

class FakeScreen : public Screen {
 public:
  explicit FakeScreen(Log& log) : log_(log) {}
  void PaintFrame() override { log_.calls.push_back("paint"); }
  void SetFrozen(bool) override { log_.calls.push_back("frozen"); }
  void RepaintNow() override { log_.calls.push_back("repaint"); }
  void BuildBoardSurface() override { log_.calls.push_back("build"); }
  void ShowTitle(bool) override { log_.calls.push_back("title"); }
  void ClearWindow() override { log_.calls.push_back("clear"); }

 private:
  Log& log_;
};

struct Case {
  std::string startFolder;
  int nostalgia;
  std::string folder;                 // in force afterwards
  std::vector<std::string> loopCalls;  // what the environment loop is told
};

class SwitchArtSetTest : public ::testing::TestWithParam<Case> {};

// Every switch frees all three kinds first and reloads in the order level, fixed, board, even
// when the chosen set is already in force; only -1 and 0 change the folder and the loop.
TEST_P(SwitchArtSetTest, FreesEverythingAndReloadsFromTheChosenFolder) {
  const Case& c = GetParam();
  GameState state;
  state.ArtFolder = c.startFolder;
  Log log;
  FakeSprites sprites(log, state);
  FakeSounds sounds(log);
  FakeScreen screen(log);

  SwitchArtSet(state, sprites, sounds, screen, c.nostalgia);

  std::vector<std::string> expected = {"free 1", "free 2", "free 3"};
  expected.insert(expected.end(), c.loopCalls.begin(), c.loopCalls.end());
  expected.push_back("level " + c.folder);
  expected.push_back("fixed " + c.folder + " bmp");
  expected.push_back("build");
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(state.ArtFolder, c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SwitchArtSetTest,
    ::testing::Values(Case{"2004/", -1, "1994/", {"loop off"}},
                      Case{"1994/", 0, "2004/", {"loop on"}},
                      Case{"2004/", 0, "2004/", {"loop on"}},    // already in force
                      Case{"1994/", -1, "1994/", {"loop off"}},  // already in force
                      Case{"1994/", 1, "1994/", {}},              // neither value: folder kept
                      Case{"2004/", 7, "2004/", {}}));

// The counters start over with the new sets, except the dying explosion's, which the play
// loop is still counting towards the end of the death.
TEST(SwitchArtSet, ResetsTheAnimationCountersButNotTheExplosion) {
  GameState state;
  state.BallFrame = state.BombFrame = state.LiftFrame = state.BrickFrame = state.WallFrame = 7;
  state.ExitFrame = state.HazardFrame = state.FlagFrame = state.EmptyFrame = 7;
  state.ExplosionFrame = 6;
  state.BallRoll = 5.5f;
  Log log;
  FakeSprites sprites(log, state);
  FakeSounds sounds(log);
  FakeScreen screen(log);

  SwitchArtSet(state, sprites, sounds, screen, -1);

  for (int counter : {state.BallFrame, state.BombFrame, state.LiftFrame, state.BrickFrame,
                      state.WallFrame, state.ExitFrame, state.HazardFrame, state.FlagFrame,
                      state.EmptyFrame})
    EXPECT_EQ(counter, 1);
  EXPECT_EQ(state.ExplosionFrame, 6);
  EXPECT_FLOAT_EQ(state.BallRoll, 5.5f);
}

}  // namespace
}  // namespace tumbrix
