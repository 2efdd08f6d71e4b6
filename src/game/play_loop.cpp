#include "game/play_loop.h"

#include "game/focus_pause.h"
#include "game/ghost_ball.h"
#include "game/physics.h"

namespace tumbrix {

namespace {

// Waits for the end of the tick. Ticks end on absolute deadlines 25 ms apart, so the drawing,
// the step and the message pump all count inside the tick and the game keeps 40 ticks a
// second. False when the tick has already run past its deadline.
bool Pace(Host& host, const GameState& s, std::int64_t deadline) {
  if (s.StopRequested) return true;
  if (host.TickCount() > deadline) return false;
  host.SleepUntil(deadline);
  return true;
}

}  // namespace

bool PlayLevel(GameContext& ctx) {
  GameState& s = ctx.state;
  LevelPlay& play = s.play;
  // Before BeginPlay: the lift's state as the level before left it is part of the run.
  s.recorder.Begin(play, CurrentDifficulty(s, ctx.settings), PlayerMirror(s, ctx.settings),
                   play.TimeLimit);
  BeginPlay(play);
  s.overlay.ghostShown = false;
  s.StopRequested = false;
  const TickPorts ports{&ctx.screen, &ctx.sounds, &s.StopRequested};
  ctx.host.SetGameTimer(true);
  ctx.sounds.UpdateEnvironmentLoop(true);
  s.LastLevelEnding = LevelEnding::None;
  s.LevelInPlay = true;
  // A death first seen after a tick came from the tick (the clock or the deadly tile); one first
  // seen after the pump, from the player giving up.
  auto noteDeath = [&s, &play](LevelEnding cause) {
    if (play.Dying && s.LastLevelEnding == LevelEnding::None) s.LastLevelEnding = cause;
  };
  std::int64_t deadline = ctx.host.TickCount() + kTickMs;
  for (;;) {
    // Read every tick: the options window, open beside the game, may change it.
    const int difficulty = CurrentDifficulty(s, ctx.settings);
    // The ghost moves first: the frame the tick paints shows it where its run had it.
    if (s.ghost) s.ghost->Step(s.overlay);
    const TickResult result = StepTick(play, difficulty, ports);
    noteDeath(play.TimeLeft < 1 ? LevelEnding::TimeUp : LevelEnding::Hazard);
    if (result == TickResult::Ended) break;
    s.recorder.Stepped(play, difficulty);
    const bool inTime = Pace(ctx.host, s, deadline);
    ctx.host.PumpMessages();  // input, the game timer and the in-game windows run here
    noteDeath(LevelEnding::GaveUp);
    if (s.FocusPaused) HoldWhileUnfocused(ctx);
    // After the hold too: a key changed while play was held acts from the next tick.
    s.recorder.Pumped(play);
    // A tick that ran over, or a pump that held play (a window was open), is not made up:
    // the next tick then gets its whole 25 ms from now.
    const std::int64_t now = ctx.host.TickCount();
    deadline += kTickMs;
    if (!inTime || now >= deadline) deadline = now + kTickMs;
  }
  if (!s.StopRequested) ctx.host.SetGameTimer(false);
  s.LevelInPlay = false;
  ctx.sounds.UpdateEnvironmentLoop(false);
  s.ghost.reset();
  s.overlay.ghostShown = false;
  if (play.won) s.LastLevelEnding = LevelEnding::Won;
  if (s.StopRequested) s.LastLevelEnding = LevelEnding::None;
  return play.won;
}

void CountDown(LevelPlay& s, Sounds* sounds) {
  --s.TimeLeft;
  // Pauses during a death can take the time below 0: those seconds have no voice.
  if (s.TimeLeft >= 0 && s.TimeLeft <= 15 && sounds != nullptr) {
    sounds->PlaySound(kSoundCountDownZero + s.TimeLeft);
  }
}

void GiveUp(LevelPlay& s, Sounds* sounds) {
  if (s.Dying || s.Exiting) return;
  s.Dying = true;
  if (sounds != nullptr) {
    sounds->PlaySound(kSoundBlast);
    sounds->PlaySound(kSoundDeath);
  }
  s.ExplosionFrame = 0;
}

bool PlayerMirror(const GameState& s, const Settings& settings) {
  const int p = s.CurrentPlayer;
  return p >= 1 && p < static_cast<int>(settings.PlayerMirror.size()) &&
         settings.PlayerMirror[static_cast<std::size_t>(p)];
}

int CurrentDifficulty(const GameState& s, const Settings& settings) {
  const int p = s.CurrentPlayer;
  return p >= 1 && p < static_cast<int>(settings.PlayerDifficulty.size())
             ? settings.PlayerDifficulty[static_cast<std::size_t>(p)]
             : 0;
}

}  // namespace tumbrix
