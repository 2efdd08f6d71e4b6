#include "game/play_loop.h"

#include "game/physics.h"

namespace tumbrix {

namespace {

// Waits out the rest of the tick in 1 ms sleeps; a slow tick is not made up.
void Pace(Host& host, const GameState& s, std::int64_t t0) {
  for (;;) {
    const std::int64_t t = host.TickCount();
    if (s.StopRequested) return;
    host.Sleep1ms();
    if (t - t0 >= kTickMs) return;
  }
}

}  // namespace

bool PlayLevel(GameContext& ctx) {
  GameState& s = ctx.state;
  LevelRun run;
  BeginPlay(s, run);
  ctx.host.SetGameTimer(true);
  ctx.sounds.UpdateEnvironmentLoop(true);
  for (;;) {
    const std::int64_t t0 = ctx.host.TickCount();
    if (StepTick(s, ctx.settings, run, &ctx.screen, &ctx.sounds) == TickResult::Ended) break;
    Pace(ctx.host, s, t0);
    ctx.host.PumpMessages();  // input, the game timer and the in-game windows run here
  }
  if (!s.StopRequested) ctx.host.SetGameTimer(false);
  ctx.sounds.UpdateEnvironmentLoop(false);
  return run.won;
}

void CountDown(GameState& s, Sounds* sounds) {
  --s.TimeLeft;
  // Pauses during a death can take the time below 0: those seconds have no voice.
  if (s.TimeLeft >= 0 && s.TimeLeft <= 15 && sounds != nullptr) {
    sounds->PlaySound(kSoundCountDownZero + s.TimeLeft);
  }
}

void GiveUp(GameState& s, Sounds* sounds) {
  if (s.Dying || s.Exiting) return;
  s.Dying = true;
  if (sounds != nullptr) {
    sounds->PlaySound(kSoundBlast);
    sounds->PlaySound(kSoundDeath);
  }
  s.ExplosionFrame = 0;
}

}  // namespace tumbrix
