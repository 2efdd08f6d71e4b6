// The ball's movement as the player sees it: steering, gravity, bounces, walls and the lift,
// played through the real play loop on a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/physics.h"
#include "support/scripted_play.h"

namespace tumbrix::testing {
namespace {

const std::vector<std::string> kFloorRow10 = {"", "", "", "", "", "", "", "", "", "@"};

std::vector<int> Column(const std::vector<TickTrace>& trace, int TickTrace::*field, int from,
                        int to) {
  std::vector<int> out;
  for (int i = from; i < to && i < static_cast<int>(trace.size()); ++i) {
    out.push_back(trace[static_cast<std::size_t>(i)].*field);
  }
  return out;
}

std::vector<int> CollapseRuns(const std::vector<int>& values) {
  std::vector<int> out;
  for (int v : values) {
    if (out.empty() || out.back() != v) out.push_back(v);
  }
  return out;
}

int CountOf(const std::vector<int>& v, int x) {
  return static_cast<int>(std::count(v.begin(), v.end(), x));
}

// Holding right speeds the ball up by 2 a tick to 25; letting go slows it by 1 a tick to rest.
TEST(BallPhysics, HoldingRightAcceleratesToTheLimitAndLettingGoSlowsToRest) {
  PlayResult r =
      PlayMap({.map = kFloorRow10}, {Press(1, Key::Right), Release(16, Key::Right), Quit(60)});
  EXPECT_EQ(Column(r.trace, &TickTrace::vx, 0, 16),
            (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 25, 25}));
  std::vector<int> slowing = Column(r.trace, &TickTrace::vx, 16, 42);
  std::vector<int> expected;
  for (int v = 24; v >= 0; --v) expected.push_back(v);
  expected.push_back(0);
  EXPECT_EQ(slowing, expected);
  EXPECT_TRUE(r.sounds.empty()) << "rolling along a floor makes no sound";
}

// Left wins over right, and the speed limit holds both ways.
TEST(BallPhysics, LeftWinsOverRight) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "........@"}},
                         {Press(1, Key::Right), Press(1, Key::Left), Quit(30)});
  EXPECT_EQ(Column(r.trace, &TickTrace::vx, 1, 4), (std::vector<int>{-2, -4, -6}));
  EXPECT_EQ(r.trace.back().vx, -25);
}

// Falling from rest, landing at 25, bouncing up, and the rest rule stopping small bounces.
// Every landing after a fall plays the bounce sound; resting plays none.
TEST(BallPhysics, FallBounceAndRestSequence) {
  PlayResult r = PlayMap({.map = {"@"}}, {Quit(120)});
  EXPECT_EQ(Column(r.trace, &TickTrace::vy, 0, 6), (std::vector<int>{5, 10, 15, 20, 25, 25}));
  EXPECT_EQ(
      CollapseRuns(Column(r.trace, &TickTrace::vy, 0, 120)),
      (std::vector<int>{5, 10, 15, 20, 25, -12, -7, 0, 5, 10, 15, -8, 0, 5, 10, -5, 0, 5, 0}));
  EXPECT_EQ(r.sounds, (std::vector<int>{6, 6, 6, 6}));
  EXPECT_EQ(r.state.play.BallY, 1270) << "resting with its bottom on the border row";
}

// A ball that starts on a floor makes no landing sound and stays put.
TEST(BallPhysics, StartingOnAFloorIsSilentAndStill) {
  PlayResult r = PlayMap({.map = kFloorRow10}, {Quit(40)});
  EXPECT_TRUE(r.sounds.empty());
  for (const TickTrace& t : r.trace) {
    EXPECT_EQ(t.y, 1270);
    EXPECT_EQ(t.vy, 0);
  }
}

// Speed at the moment of hitting a side wall -> speed after it. The ball starts on its cell's
// centre next to the wall, so the hit makes no sound.
TEST(BallPhysics, SideWallBounceHalvesAndReverses) {
  struct Case {
    int speed, after;
  };
  for (Case c :
       {Case{25, -12}, {23, -12}, {3, -2}, {1, 0}, {-25, 12}, {-23, 12}, {-3, 2}, {-1, 0}}) {
    const bool right = c.speed > 0;
    std::vector<std::string> map(10);
    map[9] = right ? "...............@" : "@";
    // No key held: the ball slows by 1 in the tick, so it hits the wall at c.speed.
    PlayResult r = PlayMap(
        {.map = map},
        {At(1, [c](GameContext& ctx) { ctx.state.play.BallVX = c.speed + (c.speed > 0 ? 1 : -1); }),
         Quit(2)});
    ASSERT_GE(r.trace.size(), 2u);
    EXPECT_EQ(r.trace[1].vx, c.after) << "speed " << c.speed;
    EXPECT_EQ(r.trace[1].x, right ? 1650 : 150) << "speed " << c.speed;
    EXPECT_TRUE(r.sounds.empty()) << "speed " << c.speed;
  }
}

// Running into a wall plays the bounce sound on each contact after travelling; pushed against
// it, the ball is put back on its cell's centre every tick in silence.
TEST(BallPhysics, PushingAgainstAWallSoundsOnlyOnContactAfterTravel) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "..........@....#"}},
                         {Press(1, Key::Right), Quit(150)});
  const std::size_t firstHit = static_cast<std::size_t>(
      std::find_if(r.trace.begin(), r.trace.end(), [](const TickTrace& t) { return t.vx < 0; }) -
      r.trace.begin());
  ASSERT_LT(firstHit, r.trace.size());
  EXPECT_EQ(r.trace[firstHit].x, 1550);
  EXPECT_EQ(r.trace[firstHit].soundsSoFar, 1u);
  EXPECT_EQ(r.sounds.front(), 6);
  // Later contacts after bouncing off also sound; once settled the ball stays silent.
  for (std::size_t i = 100; i < r.trace.size(); ++i) {
    EXPECT_EQ(r.trace[i].x, 1550) << i;
    EXPECT_EQ(r.trace[i].soundsSoFar, r.trace[99].soundsSoFar) << i;
  }
  EXPECT_GE(CountOf(r.sounds, 6), 2);
}

// A ball standing against the border and pushed into it never sounds.
TEST(BallPhysics, RestingAgainstAWallAndPushingIsSilent) {
  PlayResult r = PlayMap({.map = {"", "", "", "", "", "", "", "", "", "...............@"}},
                         {Press(1, Key::Right), Quit(80)});
  EXPECT_TRUE(r.sounds.empty());
  EXPECT_EQ(r.state.play.BallX, 1650);
}

// The lift carries a ball up and down, resting on top of it, and travels between the rows
// next to its obstacles: up to one free row below the border, down onto the floor.
TEST(Lift, CarriesTheBallUpAndDownBetweenItsObstacles) {
  std::vector<std::string> map(10);
  map[7] = "....@";
  map[8] = "....=";
  PlayResult r = PlayMap({.map = map, .liftDirection = 0}, {Quit(400)});
  int lowest = 0, highest = 100000;
  for (std::size_t i = 0; i < r.trace.size(); ++i) {
    const TickTrace& t = r.trace[i];
    EXPECT_TRUE(t.onLift) << i;
    EXPECT_EQ(t.y, t.liftY - 50) << i;
    lowest = std::max(lowest, t.liftY);
    highest = std::min(highest, t.liftY);
  }
  EXPECT_EQ(highest, 240) << "stops with a free row between it and the border";
  EXPECT_EQ(lowest, 1200) << "stops resting on the floor";
  EXPECT_TRUE(r.sounds.empty());
}

// A ball dropped onto a lift moving down lands on it and rides; rolled off, it falls.
TEST(Lift, BallRidingDownFallsWhenMovedOffTheSide) {
  std::vector<std::string> map(10);
  map[1] = "....@";
  map[2] = "....=";
  PlayResult r = PlayMap({.map = map}, {Press(30, Key::Right), Release(37, Key::Right), Quit(150)});
  EXPECT_EQ(r.trace[2].soundsSoFar, 0u);
  EXPECT_EQ(r.trace[3].soundsSoFar, 1u) << "landing on the lift sounds";
  for (int i = 3; i < 30; ++i) {
    const TickTrace& t = r.trace[static_cast<std::size_t>(i)];
    EXPECT_TRUE(t.onLift) << i;
    EXPECT_EQ(t.y, t.liftY - 50) << i;
  }
  EXPECT_FALSE(r.state.play.OnLift);
  EXPECT_EQ(r.state.play.BallY, 1270) << "fell to the floor";
  EXPECT_GT(r.state.play.LiftY, 360) << "the lift went on without the ball";
}

// After reversing, the lift stands still for 24 ticks at difficulty 1 and 2, not at 3 and 4.
TEST(Lift, PausesAfterReversingOnlyAtEasyDifficulties) {
  std::vector<std::string> map(10);
  map[8] = "....=";
  map[9] = "@";
  for (auto [difficulty, stillTicks] : {std::pair{1, 26}, {2, 26}, {3, 2}, {4, 2}}) {
    PlayResult r = PlayMap({.map = map, .difficulty = difficulty}, {Quit(60)});
    // The lift moves 1080 -> 1200 and reverses there: count the frames it shows 1200.
    int frames = 0;
    for (const TickTrace& t : r.trace) frames += t.liftY == 1200 ? 1 : 0;
    EXPECT_EQ(frames, stillTicks) << "difficulty " << difficulty;
  }
}

}  // namespace
}  // namespace tumbrix::testing
