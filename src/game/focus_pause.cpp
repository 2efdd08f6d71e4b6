#include "game/focus_pause.h"

#include "game/frozen_frame.h"
#include "game/physics.h"
#include "game/texts.h"

namespace tumbrix {

void MainWindowActivated(GameContext& ctx, bool active) {
  GameState& s = ctx.state;
  if (active) {
    s.FocusPaused = false;
  } else if (s.GameActive && s.OpenGameDialogs == 0 && !s.StopRequested) {
    s.FocusPaused = true;
  }
}

void HoldWhileUnfocused(GameContext& ctx) {
  GameState& s = ctx.state;
  ShowOverFrozenGame(ctx, [&ctx, &s] {
    ctx.screen.ShowCaption(std::string(Text(TextId::FocusPaused, ctx.settings.Language)));
    // Within the hold the frozen frame stays; a pump every tick keeps the window answering.
    while (s.FocusPaused && !s.StopRequested) {
      ctx.host.SleepUntil(ctx.host.TickCount() + kTickMs);
      ctx.host.PumpMessages();
    }
    ctx.screen.ShowCaption("");
  });
}

}  // namespace tumbrix
