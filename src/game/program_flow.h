// The program around the games: start-up behind the splash, the title screen's menu and what
// its choices start, the one-second game timer, the windows that the main window opens over a
// game, and the orderly close. The main window turns its events into these calls; the tests
// drive the same calls with a virtual clock.
#pragma once

#include "game/context.h"

namespace tumbrix {

// How long the splash stays, counted from the whole second nearest to its start.
constexpr int kSplashMs = 2000;
// The maker's jingle, below the program folder.
constexpr const char* kJingle = "Brixel.ogg";

// From the settings to the title screen with its music and the game timer running. AppPath is
// set before. Keys, clicks and closing are refused until it is done (StartingUp).
void StartUp(GameContext& ctx);

// The one-second game timer: the music's repeat, and the level time while a game runs.
void OnGameTimer(GameContext& ctx);

// The main menu, then what its choice asks for.
void ShowMenu(GameContext& ctx);
// The options window, beside the game.
void ShowOptions(GameContext& ctx);
// The extra options window: the settings beyond the specified ones, kept as confirmed.
void ShowExtraOptions(GameContext& ctx);
// A game of the stored game type for one or two players; the game timer runs again afterwards
// unless the program is closing.
void StartNewGame(GameContext& ctx);

// The windows over a frozen game, each through the dialog opener.
void ShowPause(GameContext& ctx);  // costs one second of level time
bool AskQuit(GameContext& ctx);    // true to quit
void ShowHelp(GameContext& ctx);

// A close request: refused while starting up or when the player does not confirm. On yes, the
// settings are saved, the game is stopped, the music closed, the pictures freed and the
// closing notice shown; true then lets the window close. A second request while closing is
// let through without asking.
bool ConfirmClose(GameContext& ctx);
// The session ends (a signal, the desktop logging out): what a confirmed close does, without
// the question and without the closing notice, also while starting up. Nothing once closing.
void EndSession(GameContext& ctx);
// The desktop asks for the player's files to be saved, as a session may end: the settings and
// the levels reached. Nothing else changes.
void SaveForSession(GameContext& ctx);
// After the window has closed: the music, then the sound device.
void Unload(GameContext& ctx);

}  // namespace tumbrix
