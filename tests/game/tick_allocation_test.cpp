// The tick step must not allocate: count every allocation the program makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/level_runner.h"
#include "game/physics.h"
#include "game/run_recorder.h"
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

// Steering, blasts, the lift, flags and deaths: thousands of ticks and not one allocation, in
// the play loop's step with a screen and its run being recorded, and in the headless runner
// with its clock.
TEST(TickStep, AllocatesNothing) {
  const LevelSource source =
      MapSource({"@...l..+...o....", ".+++++..#######.", "..o...=....l....", "...++++++++.....",
                 ".....l.....v....", "..#######...+++."});
  const std::vector<unsigned char> bytes = CompileLevel(source);
  LevelData level = ReadLevel(bytes, false);
  level.timeLimit = 5;
  const LevelRunner start(level, {3, 0, false});
  LevelRunner run = start;
  LevelPlay play = start.Play();
  RecordingScreen screen;
  RecordingSounds sounds;
  sounds.played.reserve(200000);
  RunRecorder recorder;
  recorder.Begin(play, 3, false, play.TimeLimit);
  std::size_t changesRecorded = 0;
  const long before = g_allocations.load();
  int restarts = 0;
  for (int i = 0; i < 20000; ++i) {
    const bool right = (i / 60) % 2 == 0;
    const bool left = !right && (i / 90) % 2 == 0;
    play.KeyRight = right;
    play.KeyLeft = left;
    play.KeyFire = i % 50 == 0;
    recorder.Pumped(play);
    run.SetKey(SteeringKey::Right, right);
    run.SetKey(SteeringKey::Left, left);
    run.SetKey(SteeringKey::Fire, i % 50 == 0);
    if (StepTick(play, 3, {&screen, nullptr, nullptr}) == TickResult::Ended) {
      changesRecorded += recorder.Changes().size();
      play = start.Play();
      recorder.Begin(play, 3, false, play.TimeLimit);
    } else {
      recorder.Stepped(play, 3);
    }
    if (i % 40 == 39) --play.TimeLeft;
    if (run.Step(&sounds) == TickResult::Ended) {
      run = start;
      ++restarts;
    }
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_GT(screen.paints, 19000);
  EXPECT_GT(restarts, 10);
  EXPECT_GT(changesRecorded, 500u)
      << "the keys were recorded";  // the runner's clock ran the level out again and again
}

}  // namespace
}  // namespace tumbrix::testing
