/*
 * Carries the program from start-up to close. StartUp loads settings, sound and pictures behind
 * the splash and waits it out before showing the title; the main window's events arrive as the
 * other calls. StartingUp makes ConfirmClose refuse, and StopRequested, set by CloseDown, lets
 * ConfirmClose and EndSession close down once and keeps StartNewGame from restarting the game
 * timer.
 */
#include "game/program_flow.h"

#include <algorithm>

#include "files/level_backgrounds.h"
#include "files/player_names.h"
#include "files/settings_file.h"
#include "game/closing_notice.h"
#include "game/frozen_frame.h"
#include "game/game_driver.h"
#include "game/level_editor_flow.h"
#include "game/level_screens.h"
#include "game/physics.h"
#include "game/play_loop.h"
#include "game/run_watching.h"
#include "game/sprite_sets.h"

namespace tumbrix {

void StartUp(GameContext& ctx) {
  GameState& s = ctx.state;
  // Set before anything pumps messages, so a close request arriving at the pump below or during
  // the splash wait is refused by ConfirmClose.
  s.StartingUp = true;
  LoadSettings(ctx.settings, s.DataFolder(), UserLocaleIsDutch());
  ctx.screen.SetWorkingCaption(ctx.settings.Language);
  ctx.sounds.InitSound();
  ctx.music.InitMusic();
  InitLevelBackgrounds(s.LevelBackground);
  ctx.screen.ShowSplash();
  ctx.host.ShowWindow();
  ctx.sounds.PlayLoop(s.AppPath + kJingle, false);
  ctx.host.PumpMessages();
  s.ArtFolder = "2004/";
  ctx.sounds.LoadSamples();
  CompileOwnSetsAtStart(ctx);

  // Elapsed time from the nearest whole second of the day, so a wait across midnight ends too.
  const std::int64_t timeOfDay = ctx.host.TimeOfDayMs();
  // Example: when timeOfDay ends in 700 ms the nearest whole second is 300 ms ahead, so start is
  // now + 300 and the splash lasts 2300 ms; when it ends in 300 ms, start is now − 300 and the
  // splash lasts 1700 ms.
  const std::int64_t start = ctx.host.TickCount() + ((timeOfDay + 500) / 1000 * 1000 - timeOfDay);
  // Pumping once a tick keeps the window answering without waking every millisecond.
  const std::int64_t end = start + kSplashMs;
  while (ctx.host.TickCount() < end && !s.StopRequested) {
    // The min keeps the last sleep from passing end, so the loop stops within one pump of it.
    ctx.host.SleepUntil(std::min(ctx.host.TickCount() + kTickMs, end));
    ctx.host.PumpMessages();
  }
  if (s.StopRequested) return;  // the session ended during the splash
  ctx.screen.ShowTitle(true);
  ctx.music.PlayMusic(s.AppPath + kTitleMusic);
  s.StartingUp = false;
  ctx.host.SetGameTimer(true);
}

void OnGameTimer(GameContext& ctx) {
  ctx.music.CheckMusicLoop();
  if (ctx.state.GameActive) CountDown(ctx.state.play, &ctx.sounds);
}

void ShowMenu(GameContext& ctx) {
  MenuView view;
  view.playerNames = ReadPlayerNames(ctx.state.DataFolder());
  switch (ctx.dialogs.ShowMenu(view)) {
    case MenuChoice::NewGame: StartNewGame(ctx); break;
    case MenuChoice::HighScores: ShowHighScores(ctx); break;
    case MenuChoice::Options: ShowOptions(ctx); break;
    case MenuChoice::Help: ShowHelp(ctx); break;
    case MenuChoice::Credits: ctx.dialogs.ShowCredits(); break;
    case MenuChoice::Quit: ctx.host.CloseWindow(); break;
    case MenuChoice::LevelEditor: RunLevelEditor(ctx); break;
    case MenuChoice::Replays: ShowReplays(ctx); break;
    case MenuChoice::ExtraOptions: ShowExtraOptions(ctx); break;
    default: break;  // no choice, or a number without an entry
  }
}

void ShowOptions(GameContext& ctx) {
  OptionsView view;
  view.playerNames = ReadPlayerNames(ctx.state.DataFolder());
  ctx.dialogs.ShowOptions(view);
}

void ShowExtraOptions(GameContext& ctx) {
  ExtraOptionsView view;
  // The window starts from the current language and extras; when it returns no value, the stored
  // extras stay as they were.
  view.language = ctx.settings.Language;
  view.extras = ctx.settings.Extras;
  // Saved with the other settings, as the program closes or the session ends.
  if (const auto chosen = ctx.dialogs.ShowExtraOptions(view)) ctx.settings.Extras = *chosen;
}

void StartNewGame(GameContext& ctx) {
  const Settings& settings = ctx.settings;
  const int players = settings.TwoPlayers ? 2 : 1;
  const int gameType = settings.TwoPlayers ? settings.GameType2 : settings.GameType1;
  // Game type 1 runs level by level, and 0, 2 and 3 run the ordinary game; any other stored number
  // starts no game but still restarts the timer below.
  if (gameType == 1) {
    RunLevelByLevelGame(ctx, players);
  } else if (gameType == 0 || gameType == 2 || gameType == 3) {
    RunGame(ctx, players);
  }
  if (!ctx.state.StopRequested) ctx.host.SetGameTimer(true);
}

void ShowPause(GameContext& ctx) {
  ShowOverFrozenGame(ctx, [&ctx] {
    ctx.dialogs.ShowPause();
    --ctx.state.play.TimeLeft;
  });
}

bool AskQuit(GameContext& ctx) {
  // The callback keeps the answer in QuitAnswer, which is read back once ShowOverFrozenGame has
  // returned.
  ShowOverFrozenGame(ctx, [&ctx] { ctx.state.QuitAnswer = ctx.dialogs.AskQuit(); });
  return ctx.state.QuitAnswer;
}

void ShowHelp(GameContext& ctx) {
  ShowOverFrozenGame(ctx, [&ctx] { ctx.dialogs.ShowHelp(); });
}

namespace {

// Saves what the player set, stops every loop and frees the music and the pictures.
void CloseDown(GameContext& ctx) {
  GameState& s = ctx.state;
  // Settings are saved first. StopRequested is then set, so later close requests and EndSession
  // pass without a second close-down; the sound device stays open until Unload.
  SaveSettings(ctx.settings, s.DataFolder());
  ctx.dialogs.CloseOptions();
  s.StopRequested = true;
  ctx.host.SetGameTimer(false);
  ctx.music.CloseMusic();
  FreeSets(s, ctx.sprites, SpriteKind::Fixed);
  FreeSets(s, ctx.sprites, SpriteKind::Level);
  FreeSets(s, ctx.sprites, SpriteKind::Board);
}

}  // namespace

bool ConfirmClose(GameContext& ctx) {
  GameState& s = ctx.state;
  if (s.StopRequested) return true;
  if (s.StartingUp || !AskQuit(ctx)) return false;
  CloseDown(ctx);
  ShowClosingNotice(ctx.dialogs, s.DataFolder(), ctx.settings.Language);
  return true;
}

void EndSession(GameContext& ctx) {
  // The StopRequested guard makes CloseDown run once, whether a confirmed close or a session end
  // comes first.
  if (!ctx.state.StopRequested) CloseDown(ctx);
}

void SaveForSession(GameContext& ctx) { SaveSettings(ctx.settings, ctx.state.DataFolder()); }

void Unload(GameContext& ctx) {
  ctx.music.CloseMusic();
  ctx.sounds.CloseSound();
}

}  // namespace tumbrix
