// How many ticks of play one core computes per second: the headless runner's step, without
// window or sound, as the level search drives it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/level_runner.h"
#include "game/level_source.h"
#include "game/run_recorder.h"

namespace tumbrix {
namespace {

// The second level of the first level set at difficulty 2: a lift, a bomb, a breakable wall,
// flags and a live ceiling.
LevelRunner RealLevel() {
  std::ifstream in(TUMBRIX_SOURCE_DIR "/content/levels/1994/s2.txt");
  std::stringstream text;
  text << in.rdbuf();
  LevelSource source;
  std::string error;
  if (!ParseLevelSource(text.str(), source, error)) throw std::runtime_error(error);
  return LevelRunner(CompileLevel(source), PlayRules{2, 0, false});
}

void BM_TickStep(benchmark::State& bench) {
  const LevelRunner start = RealLevel();
  LevelRunner run = start;
  long tick = 0;
  long levels = 0;
  for (auto _ : bench) {
    // A steering pattern that rolls the ball both ways, jumps off the lift and fires.
    run.SetKey(SteeringKey::Right, (tick / 70) % 3 != 2);
    run.SetKey(SteeringKey::Left, (tick / 70) % 3 == 2);
    if (tick % 45 == 0) run.SetKey(SteeringKey::Fire, true);
    if (run.Step() == TickResult::Ended) {
      run = start;
      ++levels;
    }
    ++tick;
    benchmark::DoNotOptimize(run.Play().BallX);
  }
  bench.SetItemsProcessed(bench.iterations());
  bench.counters["levels_ended"] = static_cast<double>(levels);
}
BENCHMARK(BM_TickStep);

// The same ticks with the run recorded as the play loop records it: the keys compared after
// the step and after the pump. Its cost is the difference to BM_TickStep.
void BM_TickStepRecorded(benchmark::State& bench) {
  const LevelRunner start = RealLevel();
  LevelRunner run = start;
  RunRecorder recorder;
  recorder.Begin(run.Play(), 2, false, run.Play().TimeLimit);
  long tick = 0;
  for (auto _ : bench) {
    run.SetKey(SteeringKey::Right, (tick / 70) % 3 != 2);
    run.SetKey(SteeringKey::Left, (tick / 70) % 3 == 2);
    if (tick % 45 == 0) run.SetKey(SteeringKey::Fire, true);
    recorder.Pumped(run.Play());
    if (run.Step() == TickResult::Ended) {
      run = start;
      recorder.Begin(run.Play(), 2, false, run.Play().TimeLimit);
    } else {
      recorder.Stepped(run.Play(), 2);
    }
    ++tick;
    benchmark::DoNotOptimize(run.Play().BallX);
  }
  bench.SetItemsProcessed(bench.iterations());
  bench.counters["changes"] = static_cast<double>(recorder.Changes().size());
}
BENCHMARK(BM_TickStepRecorded);

// A snapshot of a level in play, as the search keeps one for every state it ranks.
void BM_Snapshot(benchmark::State& bench) {
  const LevelRunner start = RealLevel();
  for (auto _ : bench) {
    LevelRunner copy = start;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_Snapshot);

}  // namespace
}  // namespace tumbrix

BENCHMARK_MAIN();
