#include "game/key_input.h"

#include "game/level_screens.h"
#include "game/play_loop.h"
#include "game/program_flow.h"
#include "game/run_watching.h"

namespace tumbrix {

// A watched run steers itself from its tape.
void SteeringKeyDown(GameState& state, SteeringKey key) {
  if (!state.Watching) SetSteeringKey(state.play, key, true);
}
void SteeringKeyUp(GameState& state, SteeringKey key) {
  if (!state.Watching) SetSteeringKey(state.play, key, false);
}

void KeyPress(GameContext& ctx, int character) {
  GameState& s = ctx.state;
  if (s.StartingUp) return;
  // A key typed on the main window cuts the end-of-level caption short, and ends a hold for
  // lost focus (the window has it again): it does nothing else.
  if (s.EndCaptionShown || s.FocusPaused) {
    s.EndCaptionShown = s.FocusPaused = false;
    return;
  }
  if (WatchKey(s, character)) return;
  const bool inGame = s.GameActive;
  switch (character) {
    case kCharEnter:
      if (inGame)
        ShowInfo(ctx);
      else
        ShowMenu(ctx);
      break;
    case kCharEscape:
      if (inGame)
        GiveUp(s.play, &ctx.sounds);
      else
        ShowMenu(ctx);
      break;
    case 'c':
    case 'C':
    case 'm':
    case 'M': ctx.dialogs.ShowCredits(); break;
    case 'h':
    case 'H': ShowHelp(ctx); break;
    case 'o':
    case 'O': ShowOptions(ctx); break;
    case 'p':
    case 'P':
      if (inGame)
        ShowPause(ctx);
      else
        ShowMenu(ctx);
      break;
    default:
      if (!inGame) ShowMenu(ctx);
      break;
  }
}

void TitleClick(GameContext& ctx) {
  if (WatchKey(ctx.state, kCharEscape)) return;  // a click leaves the demo as a key does
  if (!ctx.state.GameActive && !ctx.state.StartingUp) ShowMenu(ctx);
}

}  // namespace tumbrix
