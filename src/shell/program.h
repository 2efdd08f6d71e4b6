// The program's composition root: the one place where the game state, the settings and every
// subsystem (sprites, screen, sounds, music, joysticks, the windows, the host and the main
// window) are made, wired to each other and to one game context.
#pragma once

#include <QTimer>
#include <memory>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "files/settings.h"
#include "game/context.h"
#include "game/state.h"
#include "render/level_board.h"
#include "render/sprite_store.h"
#include "render/window_screen.h"
#include "shell/game_controllers.h"
#include "shell/main_window.h"
#include "shell/sdl_joysticks.h"
#include "shell/signal_watch.h"
#include "shell/window_host.h"
#include "ui/game_windows.h"

namespace tumbrix {

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The start-up sequence, up to the title screen with its music: the folders, the window's
  // icon, then the game's start-up.
  void Start();
  // True once the program is closing (also when the session ended during start-up).
  bool Stopping() const { return state_.StopRequested; }

  // The session ends (a signal, the desktop logging out): saves and closes as a confirmed
  // close does, without asking, whatever window is open, and leaves the event loops.
  void EndSession();
  // The desktop asks for what would be lost if the session ended now to be saved.
  void SaveForSession();

  frmScreen& Window() { return window_; }

 private:
  GameState state_;
  Settings settings_;
  SpriteStore sprites_;
  WindowScreen screen_;
  SoundEffects sounds_;
  MusicPlayer music_;
  SdlJoysticks joysticks_;
  frmScreen window_;
  WindowHost host_;
  GameWindows windows_;
  GameContext ctx_;
  QTimer tmrJoystick_;
  SignalWatch signalWatch_{[this] { EndSession(); }};
  QuitWatch quitWatch_{[this] { EndSession(); }};
  GameControllers controllers_;
  // The level editor's board, made again when the art set changes.
  std::unique_ptr<LevelBoard> levelBoard_;
  std::string levelBoardArt_;
};

}  // namespace tumbrix
