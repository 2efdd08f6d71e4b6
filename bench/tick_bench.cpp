// How many ticks of play one core computes per second: the state step without window, clock
// or sound, as the level verifier drives it.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "files/settings.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "game/state.h"

namespace tumbrix {
namespace {

// '#' wall, '%' brick, 'l' flag, 'o' bomb, 'v' hazard, '*' exit, 'B' ball, 'D' lift.
constexpr std::array<const char*, 10> kMap = {
    "B  o   %   l   #",
    "%%%%%  %  ####  ",
    "    l  %     o  ",
    " ####  %%%%  ## ",
    "    %     D   l ",
    "  o %  ##      %",
    " ###%     l  ###",
    "    %%%%  ##    ",
    " l    o    %  * ",
    "######   v  ####",
};

void BuildLevel(GameState& s) {
  s.cells.fill(kTileWall);
  for (int r = 1; r <= 10; ++r) {
    const std::string row = kMap[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= 16; ++c) {
      int code = kTileEmpty;
      switch (row[static_cast<std::size_t>(c - 1)]) {
        case '#': code = kTileWall; break;
        case '%': code = kTileBrick; break;
        case 'l': code = kTileFlag; ++s.FlagsTotal; break;
        case 'o': code = kTileBomb; ++s.BombsTotal; break;
        case 'v': code = kTileHazard; break;
        case '*': code = kTileExit; break;
        case 'B': s.BallX = 100 * c + 50; s.BallY = 120 * r + 70; break;
        case 'D': s.LiftX = 100 * c; s.LiftY = 120 * r; s.LiftVY = 10; break;
        default: break;
      }
      s.SetBoard(c, r, code);
    }
  }
  s.TimeLimit = 200;
  s.CurrentPlayer = 1;
  s.FrameCount.fill(8);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = 12;
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Ball)] = 16;
}

void BM_TickStep(benchmark::State& bench) {
  GameState s;
  Settings settings;
  settings.PlayerDifficulty = {0, 2, 2};
  BuildLevel(s);
  const GameState start = s;
  LevelRun run;
  BeginPlay(s, run);
  long tick = 0;
  long levels = 0;
  for (auto _ : bench) {
    // A steering pattern that rolls the ball both ways, jumps off the lift and fires.
    s.KeyRight = (tick / 70) % 3 != 2;
    s.KeyLeft = (tick / 70) % 3 == 2;
    if (tick % 45 == 0) s.KeyFire = true;
    if (StepTick(s, settings, run, nullptr, nullptr) == TickResult::Ended) {
      s.cells = start.cells;
      s.BallX = start.BallX;
      s.BallY = start.BallY;
      s.LiftY = start.LiftY;
      s.LiftVY = start.LiftVY;
      BeginPlay(s, run);
      ++levels;
    }
    if (++tick % 40 == 0) CountDown(s, nullptr);
    benchmark::DoNotOptimize(s.BallX);
  }
  bench.SetItemsProcessed(bench.iterations());
  bench.counters["levels_ended"] = static_cast<double>(levels);
}
BENCHMARK(BM_TickStep);

}  // namespace
}  // namespace tumbrix

BENCHMARK_MAIN();
