// frmScreen: the program's one main window. It starts the game up behind the splash picture,
// shows the title, turns keys into the game's input flags and commands, carries the
// one-second game timer and the clock, and closes down in order once the player confirms.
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
#include "shell/opening_pictures.h"
#include "shell/stand_in_dialogs.h"

namespace tumbrix {

class frmScreen : public QWidget, public Host {
 public:
  frmScreen(GameState& state, Settings& settings);
  ~frmScreen() override;

  // The start-up sequence, up to the title screen with its music.
  void Form_Load();

  // Host
  std::int64_t TickCount() override { return clock_.elapsed(); }
  void Sleep1ms() override;
  void PumpMessages() override;
  void SetGameTimer(bool running) override;
  bool GameTimerRunning() const override { return tmrTimer_.isActive(); }

  void ShowMenu();
  void ShowPause();
  bool AskQuit();

  QTimer& GameTimer() { return tmrTimer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_KeyPress(int character);
  void ToggleMaximised();
  void tmrTimer_Timer();
  void StartNewGame();
  QImage MakeOpeningPicture(bool title) const;

  GameState& state_;
  Settings& settings_;
  SpriteStore sprites_;
  WindowScreen screen_;
  SoundEffects sounds_;
  MusicPlayer music_;
  StandInDialogs dialogs_;
  GameContext ctx_;

  QTimer tmrTimer_;
  QElapsedTimer clock_;
  bool startingUp_ = true;
  bool closing_ = false;
  QImage opening_;             // the splash, then the title picture
  FittedPicture openingFitted_;  // that picture scaled to the window
  bool openingVisible_ = true;
  QString workingCaption_ = "...LOADING...";
  bool busyVisible_ = false;   // the busy label, until a frame is painted over it
};

}  // namespace tumbrix
