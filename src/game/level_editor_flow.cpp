/*
 * Runs the level editor from the title screen. RunLevelEditor shows the editor window again and
 * again until it is closed or the program stops. Each time the window asks to test-play or watch,
 * it compiles the session's level, writes the recovery copy, and passes the bytes to
 * PlayEditedLevel or WatchRun before showing the window again. PlayEditedLevel sets up the game
 * state as player 1's game, plays once and then puts the player's difficulty back.
 * CompileOwnSetsAtStart only reports broken own sources.
 */
#include "game/level_editor_flow.h"

#include <iostream>

#include "game/level_editor_session.h"
#include "game/play_loop.h"
#include "game/run_watching.h"
#include "game/sprite_sets.h"

namespace tumbrix {

void RunLevelEditor(GameContext& ctx) {
  GameState& s = ctx.state;
  LevelEditorSession session(s.AppPath, s.DataFolder(), ctx.settings.Language);
  session.difficulty = ctx.settings.PlayerDifficulty[1];
  // Checked once, before the loop writes any copy of its own, so only a copy left by an earlier
  // visit is offered.
  session.offerRecovery = session.RecoveryCopy().has_value();
  while (!s.StopRequested) {
    const EditorExit exit = ctx.dialogs.ShowLevelEditor(session);
    if (exit == EditorExit::Close) break;
    const auto bytes = session.Compiled();
    // With no single ball there are no bytes, and the window is simply shown again without
    // playing.
    if (!bytes) continue;
    session.KeepRecoveryCopy();  // a crash in play loses nothing either
    // Any exit other than Close and TestPlay asks to watch, which happens only when the stored
    // proof still replays to a win.
    if (exit == EditorExit::TestPlay) {
      PlayEditedLevel(ctx, *bytes, session.difficulty, session.mirror);
    } else if (const std::optional<Tape> run = session.WinningRun()) {
      WatchRun(ctx, {*bytes, session.levelNumber, *run,
                     RunCaption(*run, session.levelNumber, ctx.settings.Language)});
    }
  }
  // PlayEditedLevel stops the game timer; it is started again here unless the program is closing.
  if (!s.StopRequested) ctx.host.SetGameTimer(true);
}

bool PlayEditedLevel(GameContext& ctx, std::span<const unsigned char> level, int difficulty,
                     bool mirror) {
  GameState& s = ctx.state;
  Settings& settings = ctx.settings;
  // Player 1's difficulty slot is borrowed for the test play and restored further down, so the
  // player's own setting survives.
  const int oldDifficulty = settings.PlayerDifficulty[1];
  settings.PlayerDifficulty[1] = difficulty;
  s.CurrentPlayer = 1;
  // Three entries so that indices 1 and 2 exist; both players start at level 0 with score 0.
  s.PlayerLevel.assign(3, 0);
  s.PlayerScore.assign(3, 0);
  ctx.screen.ShowTitle(false);
  ctx.host.SetGameTimer(false);
  s.GameActive = true;
  LoadFixedSets(s, ctx.sprites);
  ApplyLevel(s, ReadLevel(level, mirror), s.LevelBackground.size() > 1 ? s.LevelBackground[1] : "");
  LoadLevelSets(s, ctx.sprites);
  // Game type 0 with no best times: the stored limit, or 255 at difficulty 1.
  s.play.TimeLimit = PlayedTimeLimit(s.play.TimeLimit, difficulty, 0, kNoBestTime, kNoBestTime);
  ctx.screen.BuildBoardSurface();
  const bool won = PlayLevel(ctx);
  // SetUpPlay sets the death sound only when it finds a hazard set, so clearing it here keeps this
  // level's sound from carrying into the next one.
  s.play.DeathSound = 0;
  FreeSets(s, ctx.sprites, SpriteKind::Level);
  FreeSets(s, ctx.sprites, SpriteKind::Board);
  FreeSets(s, ctx.sprites, SpriteKind::Fixed);
  s.GameActive = false;
  settings.PlayerDifficulty[1] = oldDifficulty;
  if (!s.StopRequested) {
    ctx.screen.ShowTitle(true);
    ctx.screen.ClearWindow();
  }
  return won;
}

void CompileOwnSetsAtStart(GameContext& ctx) {
  for (const OwnSet& set : CompileOwnSets(ctx.state.DataFolder())) {
    for (const BrokenSource& broken : set.broken) {
      // Printed as file:line:column: message, one line per broken source.
      std::cerr << "Tumbrix 2004: " << broken.file << ":" << broken.error.line << ":"
                << broken.error.column << ": " << broken.error.message << " (left out)\n";
    }
  }
}

}  // namespace tumbrix
