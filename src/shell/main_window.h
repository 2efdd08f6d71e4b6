// frmScreen: the program's one main window. It shows the splash, the title and the board, keeps
// its 4:3 shape, and turns its key, mouse and close events into the game's calls. The game's
// flow lives in the game layer; the subsystems are made and wired in program.h.
#pragma once

#include <QImage>
#include <QWidget>

#include "game/context.h"
#include "render/window_screen.h"
#include "shell/aspect_ratio.h"
#include "shell/opening_pictures.h"
#include "shell/x11_size_hints.h"

class QTimer;

namespace tumbrix {

class frmScreen : public QWidget {
 public:
  // ctx: the game the events go to (used once the program has made it, never while the window
  // is being made). screen: what the window shows; the window plugs itself into its hooks.
  frmScreen(GameContext& ctx, WindowScreen& screen);

  // The title picture carries its lettering in the player's language: a language changed in
  // the options window over the title shows on it at once.
  void FollowLanguageOnTitle();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ToggleMaximised();
  void PlaceFirstWindow();
  void KeepAspectRatio();
  void KeepAspectRatioSoon();
  QImage MakeOpeningPicture(bool title) const;
  void PaintCaption(QPainter& painter) const;

  GameContext& ctx_;
  WindowScreen& screen_;
  AspectRatioKeeper aspectRatio_;
  bool aspectRatioPending_ = false;
  SizeHintsWatch sizeHintsWatch_{this, [this] { KeepAspectRatioSoon(); }};
  WindowRect lastNormal_;  // inner, device pixels, the last while neither maximised nor minimised
  QImage opening_;         // the splash or the title picture, while one is shown
  FittedPicture openingFitted_;              // that picture scaled to the window
  std::optional<Language> openingLanguage_;  // the language the shown picture was picked in
  bool busyVisible_ = false;                 // the busy label, until a frame is painted over it
  // The title's demo starts after a while without a key or a click.
  void RestartTitleIdle();
  QTimer* titleIdle_ = nullptr;
  int nextDemoLevel_ = 1;
};

}  // namespace tumbrix
