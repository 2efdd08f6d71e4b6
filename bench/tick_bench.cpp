// How many ticks of play one core computes per second: the state step without window, clock
// or sound, as the level verifier drives it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/settings.h"
#include "game/level_loader.h"
#include "game/level_preparation.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "game/state.h"
#include "level_source.h"

namespace tumbrix {
namespace {

// The second level of the first level set, as the game loads it: a lift, a bomb, a breakable
// wall, flags and a live ceiling.
void LoadRealLevel(GameState& s, const Settings& settings) {
  std::ifstream in(TUMBRIX_SOURCE_DIR "/content/levels/1994/s2.txt");
  std::stringstream text;
  text << in.rdbuf();
  LevelSource source;
  std::string error;
  if (!ParseLevelSource(text.str(), source, error)) throw std::runtime_error(error);
  const LevelData level = ReadLevel(CompileLevel(source), false);
  ApplyLevel(s, level, "");
  s.TimeLimit = PlayedTimeLimit(level.timeLimit, settings.PlayerDifficulty[1], 0, 0, 0);
  CountLevelContents(s);
  s.FrameCount.fill(8);
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Explosion)] = 10;
  s.FrameCount[static_cast<std::size_t>(SpriteSet::Ball)] = 16;
}

void BM_TickStep(benchmark::State& bench) {
  GameState s;
  Settings settings;
  settings.PlayerDifficulty = {0, 2, 2};
  LoadRealLevel(s, settings);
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
