// What each drawn frame moves on: blast cells, tile counters, the exit count and the roll.
#include <gtest/gtest.h>

#include "game/animation.h"
#include "game/state.h"
#include "support/fake_ports.h"

namespace tumbrix {
namespace {

using testing::RecordingScreen;

void SetFrames(LevelPlay& s, SpriteSet set, int n) {
  s.FrameCount[static_cast<std::size_t>(set)] = n;
}

// A blown-away cell shows the explosion from the frame its code gives to the last one, one
// frame per drawn frame, and is empty afterwards; the painter sees each code before it moves on.
TEST(BlastCells, RunThroughTheExplosionAndEmpty) {
  struct Case {
    int start, frames;
    std::vector<int> seen;
  };
  for (const Case& c : {Case{1, 4, {1, 2, 3, 4, 0, 0}}, Case{3, 4, {3, 4, 0, 0, 0, 0}},
                        Case{30, 40, {30, 31, 32, 32, 32, 32}},  // past 31 it is an empty 32
                        Case{9, 4, {9, 0, 0, 0, 0, 0}},          // beyond the set: empty at once
                        Case{1, 0, {1, 0, 0, 0, 0, 0}}}) {       // no set loaded
    LevelPlay s;
    SetFrames(s, SpriteSet::Explosion, c.frames);
    s.SetBoard(4, 4, c.start);
    // The painter notes the code of one cell each time a frame is painted.
    std::vector<int> seen;
    RecordingScreen screen;
    screen.onPaint = [&] { seen.push_back(s.Board(4, 4)); };
    for (int i = 0; i < 6; ++i) DrawFrame(s, &screen);
    EXPECT_EQ(seen, c.seen) << "start " << c.start << ", " << c.frames << " frames";
  }
}

TEST(BlastCells, TheBorderAndOtherCodesAreLeftAlone) {
  LevelPlay s;
  SetFrames(s, SpriteSet::Explosion, 4);
  s.SetBoard(0, 4, 2);  // not an interior cell
  s.SetBoard(5, 5, kTileFlag);
  s.SetBoard(6, 6, 32);
  DrawFrame(s, nullptr);
  EXPECT_EQ(s.Board(0, 4), 2);
  EXPECT_EQ(s.Board(5, 5), kTileFlag);
  EXPECT_EQ(s.Board(6, 6), 32);
}

// Every counter runs 1..N of its own set; the explosion only while dying; the exit count only
// while leaving, one per frame.
TEST(FrameCounters, AdvanceAgainstTheirOwnSets) {
  LevelPlay s;
  s.FrameCount = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Order of the sets: Empty, Lift, Explosion, Ball, Bomb, Exit, Hazard, Flag, Brick, Wall.
  for (int i = 0; i < 7; ++i) DrawFrame(s, nullptr);
  EXPECT_EQ(s.EmptyFrame, 2);      // of 2: 2 1 2 1 2 1 2
  EXPECT_EQ(s.LiftFrame, 2);       // of 3: 2 3 1 2 3 1 2
  EXPECT_EQ(s.BombFrame, 2);       // of 6: 2 3 4 5 6 1 2
  EXPECT_EQ(s.ExitFrame, 1);       // of 7
  EXPECT_EQ(s.HazardFrame, 8);     // of 8
  EXPECT_EQ(s.FlagFrame, 8);       // of 9
  EXPECT_EQ(s.BrickFrame, 8);      // of 10
  EXPECT_EQ(s.WallFrame, 8);       // of 11
  EXPECT_EQ(s.ExplosionFrame, 0);  // not dying
  EXPECT_EQ(s.ExitTicks, 0);       // not leaving
  s.Dying = true;
  s.Exiting = true;
  for (int i = 0; i < 5; ++i) DrawFrame(s, nullptr);
  EXPECT_EQ(s.ExplosionFrame, 1);  // 0 -> 1 2 3 4 -> 1
  EXPECT_EQ(s.ExitTicks, 5);
}

TEST(FrameCounters, NextFrameWrapsPastTheLastFrame) {
  for (auto [before, frames, after] : {std::tuple{1, 3, 2}, {3, 3, 1}, {9, 3, 1}, {0, 0, 1}}) {
    int counter = before;
    NextFrame(counter, frames);
    EXPECT_EQ(counter, after) << before << " of " << frames;
  }
}

// The roll position moves N/314 frames per unit of travel and wraps without keeping the rest;
// the frame is the position rounded, halves to even.
TEST(Roll, FollowsTheHorizontalSpeed) {
  struct Case {
    float roll;
    int vx;
    float rollAfter;
    int frame;
  };
  for (const Case& c : {Case{3.0f, 0, 3.0f, 3}, Case{2.5f, 0, 2.5f, 2}, Case{3.5f, 0, 3.5f, 4},
                        Case{3.0f, 25, 3.0f + 16.0f / 314.0f * 25.0f, 4},
                        Case{15.5f, 25, 1.0f, 1},    // passes 16: back to 1
                        Case{1.5f, -25, 16.0f, 16},  // passes below 1: to 16
                        Case{16.0f, -1, 16.0f - 16.0f / 314.0f, 16}}) {
    LevelPlay s;
    SetFrames(s, SpriteSet::Ball, 16);
    s.BallRoll = c.roll;
    s.BallVX = c.vx;
    RollBall(s);
    EXPECT_FLOAT_EQ(s.BallRoll, c.rollAfter) << c.roll << " " << c.vx;
    EXPECT_EQ(s.BallFrame, c.frame) << c.roll << " " << c.vx;
  }
}

}  // namespace
}  // namespace tumbrix
