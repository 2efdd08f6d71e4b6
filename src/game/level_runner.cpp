/*
 * Sets a level's play up from its data or its file bytes and steps it without a window.
 * StartOfPlay puts the carried-over values and frame counts into a fresh play, lets SetUpPlay fill
 * in the level, replaces the stored time limit with the played one and then calls BeginPlay. Step
 * runs one StepTick and advances the virtual clock, and each full 1000 ms counts a second down.
 * RunKeyScript plays a copy of a runner, applying each key change just after the tick it is
 * numbered with.
 */
#include "game/level_runner.h"

#include "game/play_loop.h"

namespace tumbrix {

FrameCounts HeadlessFrameCounts() {
  FrameCounts frames;
  frames.fill(8);
  frames[static_cast<std::size_t>(SpriteSet::Explosion)] = 10;
  frames[static_cast<std::size_t>(SpriteSet::Ball)] = 16;
  return frames;
}

LevelPlay StartOfPlay(const LevelData& level, const PlayRules& rules, const CarriedOver& carried,
                      const FrameCounts& frames) {
  LevelPlay play;
  // SetUpPlay leaves the lift's pause and riding the lift as they were, so the carried values set
  // here survive it.
  play.LiftPause = carried.liftPause;
  play.OnLift = carried.onLift;
  play.FrameCount = frames;
  SetUpPlay(play, level);
  // The played limit overwrites the stored one before BeginPlay sees the play.
  play.TimeLimit = PlayedTimeLimit(level.timeLimit, rules.difficulty, rules.gameType, rules.ownBest,
                                   rules.absoluteBest);
  BeginPlay(play);
  return play;
}

LevelRunner::LevelRunner(const LevelData& level, const PlayRules& rules, const CarriedOver& carried)
    : play_(StartOfPlay(level, rules, carried)), difficulty_(rules.difficulty) {}

LevelRunner::LevelRunner(std::span<const unsigned char> levelFile, const PlayRules& rules,
                         const CarriedOver& carried)
    : LevelRunner(ReadLevel(levelFile, rules.mirror), rules, carried) {}

TickResult LevelRunner::Step(Sounds* sounds) {
  if (ended_) return TickResult::Ended;
  const TickResult result = StepTick(play_, difficulty_, {nullptr, sounds, nullptr});
  ++ticks_;
  // The tick that ends the level adds nothing to the clock, so no second is counted for it.
  if (result == TickResult::Ended) {
    ended_ = true;
    return result;
  }
  // The loop sleeps to each tick's deadline; the game timer sees that time pass.
  timerMs_ += kTickMs;
  // With 25 ms ticks, tick 40 brings the clock to 1000: it drops back to 0 and CountDown runs
  // once.
  while (timerMs_ >= 1000) {
    timerMs_ -= 1000;
    CountDown(play_, sounds);
  }
  return result;
}

RunResult RunKeyScript(LevelRunner runner, std::span<const KeyChange> changes, int maxTicks,
                       const std::function<void(const LevelPlay&, int tick)>& watcher) {
  std::size_t next = 0;
  // The runner is a copy, so the caller's runner is left at its start.
  while (!runner.Ended() && runner.Ticks() < maxTicks) {
    runner.Step();
    if (watcher) watcher(runner.Play(), runner.Ticks());
    // A change numbered t is applied after tick t, so it first steers tick t+1. One numbered with
    // a tick already passed, such as tick 0, is stepped over unapplied.
    for (; next < changes.size() && changes[next].tick <= runner.Ticks(); ++next) {
      if (changes[next].tick == runner.Ticks())
        runner.SetKey(changes[next].key, changes[next].down);
    }
  }
  RunResult result;
  result.won = runner.Won();
  result.ticks = runner.Ticks();
  result.timeLimit = runner.Play().TimeLimit;
  result.secondsUsed = runner.SecondsUsed();
  return result;
}

}  // namespace tumbrix
