// frmScreen: the program's one main window. It hosts the game (clock, message pump, the
// one-second game timer), shows the splash, the title and the board, and turns its key, mouse
// and close events into the game's calls; the program's flow itself lives in the game layer.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "files/settings.h"
#include "game/context.h"
#include "game/ports.h"
#include "game/state.h"
#include "render/sprite_store.h"
#include "render/window_screen.h"
#include "shell/aspect_ratio.h"
#include "shell/opening_pictures.h"
#include "shell/sdl_joysticks.h"
#include "shell/x11_size_hints.h"
#include "ui/game_windows.h"

namespace tumbrix {

class frmScreen : public QWidget, public Host {
 public:
  frmScreen(GameState& state, Settings& settings);
  ~frmScreen() override;

  // The start-up sequence, up to the title screen with its music.
  void Form_Load();

  // The session ends (a signal, the desktop logging out): saves and closes as a confirmed
  // close does, without asking, whatever window is open, and leaves the event loops.
  void EndSession();
  // The desktop asks for what would be lost if the session ended now to be saved.
  void SaveForSession();

  // The joysticks, for the options window.
  Joysticks& joysticks() { return joysticks_; }

  // Host
  std::int64_t TickCount() override;
  std::int64_t TimeOfDayMs() override;
  void SleepUntil(std::int64_t tick) override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return tmrTimer_.isActive(); }
  void ShowWindow() override { show(); }
  void CloseWindow() override { close(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ToggleMaximised();
  void PlaceFirstWindow();
  void KeepAspectRatio();
  void KeepAspectRatioSoon();
  QImage MakeOpeningPicture(bool title) const;
  void FollowLanguageOnTitle();

  GameState& state_;
  Settings& settings_;
  SpriteStore sprites_;
  WindowScreen screen_;
  SoundEffects sounds_;
  MusicPlayer music_;
  SdlJoysticks joysticks_;
  GameWindows windows_;
  GameContext ctx_;

  QTimer tmrTimer_;
  QTimer tmrJoystick_;
  std::chrono::steady_clock::time_point clockStart_ = std::chrono::steady_clock::now();
  AspectRatioKeeper aspectRatio_;
  bool aspectRatioPending_ = false;
  SizeHintsWatch sizeHintsWatch_{this, [this] { KeepAspectRatioSoon(); }};
  WindowRect lastNormal_;  // inner, device pixels, the last while neither maximised nor minimised
  QImage opening_;         // the splash or the title picture, while one is shown
  FittedPicture openingFitted_;              // that picture scaled to the window
  std::optional<Language> openingLanguage_;  // the language the shown picture was picked in
  bool busyVisible_ = false;                 // the busy label, until a frame is painted over it
};

}  // namespace tumbrix
