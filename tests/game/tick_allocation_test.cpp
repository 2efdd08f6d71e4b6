// The tick step must not allocate: count every allocation the program makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/physics.h"
#include "support/scripted_play.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tumbrix::testing {
namespace {

// Steering, blasts, the lift, flags and deaths: thousands of ticks and not one allocation.
TEST(TickStep, AllocatesNothing) {
  GameState s;
  Settings settings;
  BuildLevel(s, {"B   l  %   o   ", " %%%%%  ####### ", "  o   D    l    ", "   %%%%%%%%     ",
                 "     l     v    ", "  #######   %%% "});
  s.FrameCount.fill(8);
  s.TimeLimit = 5;
  RecordingScreen screen;
  LevelRun run;
  BeginPlay(s, run);
  const long before = g_allocations.load();
  int ticks = 0;
  for (int i = 0; i < 20000; ++i) {
    s.KeyRight = (i / 60) % 2 == 0;
    s.KeyLeft = !s.KeyRight && (i / 90) % 2 == 0;
    s.KeyFire = i % 50 == 0;
    if (StepTick(s, settings, run, &screen, nullptr) == TickResult::Ended) {
      BeginPlay(s, run);
      s.Dying = s.Exiting = false;
    }
    if (i % 40 == 39) --s.TimeLeft;
    ++ticks;
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_GT(screen.paints, 19000);
}

}  // namespace
}  // namespace tumbrix::testing
