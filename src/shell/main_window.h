// frmScreen: the program's one main window. It hosts the game (clock, message pump, the
// one-second game timer), shows the splash, the title and the board, and turns its key, mouse
// and close events into the game's calls; the program's flow itself lives in the game layer.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "files/settings.h"
#include "game/context.h"
#include "game/ports.h"
#include "game/state.h"
#include "render/sprite_store.h"
#include "render/window_screen.h"
#include "shell/no_joysticks.h"
#include "shell/opening_pictures.h"
#include "ui/game_windows.h"

namespace tumbrix {

class frmScreen : public QWidget, public Host {
 public:
  frmScreen(GameState& state, Settings& settings);
  ~frmScreen() override;

  // The start-up sequence, up to the title screen with its music.
  void Form_Load();

  // Host
  std::int64_t TickCount() override { return clock_.elapsed(); }
  std::int64_t TimeOfDayMs() override;
  void Sleep1ms() override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return tmrTimer_.isActive(); }
  void ShowWindow() override { show(); }
  void CloseWindow() override { close(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ToggleMaximised();
  QImage MakeOpeningPicture(bool title) const;

  GameState& state_;
  Settings& settings_;
  SpriteStore sprites_;
  WindowScreen screen_;
  SoundEffects sounds_;
  MusicPlayer music_;
  NoJoysticks joysticks_;
  GameWindows windows_;
  GameContext ctx_;

  QTimer tmrTimer_;
  QElapsedTimer clock_;
  QImage opening_;             // the splash or the title picture, while one is shown
  FittedPicture openingFitted_;  // that picture scaled to the window
  bool busyVisible_ = false;   // the busy label, until a frame is painted over it
};

}  // namespace tumbrix
