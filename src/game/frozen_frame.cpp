#include "game/frozen_frame.h"

#include "game/animation.h"

namespace tumbrix {

void FreezeFrame(GameContext& ctx, bool freeze) {
  if (ctx.state.StopRequested) return;
  if (freeze) {
    ctx.screen.SetFrozen(true);
    DrawFrame(ctx.state.play, &ctx.screen);
  } else {
    ctx.screen.SetFrozen(false);
  }
}

void ShowOverFrozenGame(GameContext& ctx, const std::function<void()>& show) {
  GameState& s = ctx.state;
  s.SavedTimerEnabled = ctx.host.GameTimerRunning();
  ctx.host.SetGameTimer(false);
  FreezeFrame(ctx, true);
  ctx.screen.RepaintNow();
  ++s.OpenGameDialogs;  // its focus is the game's own: losing it to the window holds nothing
  show();
  --s.OpenGameDialogs;
  FreezeFrame(ctx, false);
  s.play.KeyRight = s.play.KeyLeft = s.play.KeyFire =
      false;  // a key released behind the window is not held
  ctx.host.SetGameTimer(s.SavedTimerEnabled);
}

}  // namespace tumbrix
