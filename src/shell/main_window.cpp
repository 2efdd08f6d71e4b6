#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cmath>
#include <optional>

#include "game/focus_pause.h"
#include "game/key_input.h"
#include "game/program_flow.h"
#include "game/title_demo.h"
#include "shell/opening_pictures.h"
#include "shell/x11_size_hints.h"

namespace tumbrix {
namespace {

std::optional<SteeringKey> SteeringKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return SteeringKey::Left;
    case Qt::Key_Right: return SteeringKey::Right;
    case Qt::Key_Space: return SteeringKey::Fire;
    default: return std::nullopt;
  }
}

bool IsEnter(int qtKey) { return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter; }

// The inner size a new window asks for, and what a window manager's frame is reckoned to add
// to it before the frame exists.
constexpr InnerSize kFirstInnerSize{640, 480};
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 40;

WindowRect DeviceRect(const QRect& r, qreal dpr) {
  const auto at = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
  return {at(r.left()), at(r.top()), at(r.x() + r.width()), at(r.y() + r.height())};
}

}  // namespace

frmScreen::frmScreen(GameContext& ctx, WindowScreen& screen) : ctx_(ctx), screen_(screen) {
  setWindowTitle("Tumbrix 2004");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  PlaceFirstWindow();
  screen_.onPresent = [this] {
    busyVisible_ = false;
    update();
  };
  screen_.onRepaintNow = [this] { repaint(); };
  screen_.onBusyLabel = [this](bool visible) {
    busyVisible_ = visible;
    update();
  };
  screen_.onOpening = [this](WindowScreen::Opening opening) {
    opening_ = opening == WindowScreen::Opening::None
                   ? QImage()
                   : MakeOpeningPicture(opening == WindowScreen::Opening::Title);
    openingLanguage_ = ctx_.settings.Language;
    update();
  };
  titleIdle_ = new QTimer(this);
  titleIdle_->setSingleShot(true);
  titleIdle_->setInterval(kTitleDemoIdleMs);
  connect(titleIdle_, &QTimer::timeout, this, [this] {
    const GameState& s = ctx_.state;
    const bool onTitle = screen_.OpeningShown() == WindowScreen::Opening::Title && !s.StartingUp &&
                         !s.GameActive && !s.Watching && !s.StopRequested &&
                         QApplication::activeModalWidget() == nullptr;
    if (onTitle) nextDemoLevel_ = RunTitleDemo(ctx_, nextDemoLevel_);
    RestartTitleIdle();
  });
  RestartTitleIdle();
}

// The context is made after the window: only the timer's own work reads it.
void frmScreen::RestartTitleIdle() { titleIdle_->start(); }

void frmScreen::FollowLanguageOnTitle() {
  const Language language = ctx_.settings.Language;
  if (screen_.OpeningShown() != WindowScreen::Opening::Title || openingLanguage_ == language) {
    return;
  }
  opening_ = MakeOpeningPicture(true);
  openingLanguage_ = language;
  update();
}

void frmScreen::paintEvent(QPaintEvent* event) {
  FollowLanguageOnTitle();
  QPainter p(this);
  if (!opening_.isNull()) {
    p.drawImage(rect(),
                openingFitted_.To(opening_, (QSizeF(size()) * devicePixelRatioF()).toSize()));
    return;
  }
  screen_.PaintExposed(p, event->rect());
  PaintCaption(p);
  if (busyVisible_) {
    p.setFont(QFont("Impact", 24, QFont::Bold));
    p.setPen(QColor(255, 0, 0));
    p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(screen_.WorkingCaptionText()));
  }
}

void frmScreen::resizeEvent(QResizeEvent*) {
  screen_.SetWindowSize(size(), devicePixelRatioF());
  screen_.ClearWindow();
  screen_.BuildBoardSurface();
  // Behind a window over the game (the level intro, the pause) no frame comes from the play
  // loop: the kept frame is painted again at the new size rather than left black.
  if (screen_.Frozen()) screen_.PaintFrame();
  update();
  KeepAspectRatioSoon();
}

void frmScreen::showEvent(QShowEvent*) { KeepAspectRatioSoon(); }

// Qt writes the window's hints itself as it shows or resizes the window, after these events
// and at times of its own (the watch sees those): the keeper's hints go on top once that is
// done.
void frmScreen::KeepAspectRatioSoon() {
  if (aspectRatioPending_) return;
  aspectRatioPending_ = true;
  QTimer::singleShot(0, this, [this] {
    aspectRatioPending_ = false;
    KeepAspectRatio();
  });
}

void frmScreen::keyPressEvent(QKeyEvent* event) {
  RestartTitleIdle();
  // Any key ends the title's demo, the steering keys too, and does nothing else.
  if (ctx_.state.Watching && ctx_.state.watch.demo) {
    KeyPress(ctx_, kCharEscape);
    return;
  }
  const int key = event->key();
  if (const auto steering = SteeringKeyOf(key)) {
    SteeringKeyDown(ctx_.state, *steering);
    if (event->isAutoRepeat()) return;
  }
  if (IsEnter(key) && (event->modifiers() & Qt::AltModifier)) return;  // Alt+Enter acts on release
  int character = 0;
  if (IsEnter(key)) {
    character = kCharEnter;
  } else if (key == Qt::Key_Escape) {
    character = kCharEscape;
  } else if (!event->text().isEmpty()) {
    character = event->text().at(0).unicode();
  }
  if (character != 0) {
    KeyPress(ctx_, character);
    setFocus();  // back from whatever window or game the key opened
  }
}

void frmScreen::keyReleaseEvent(QKeyEvent* event) {
  // X11 repeats a held key as release/press pairs: only a real release lets go.
  if (event->isAutoRepeat()) return;
  const int key = event->key();
  if (const auto steering = SteeringKeyOf(key)) {
    SteeringKeyUp(ctx_.state, *steering);
  } else if (IsEnter(key) && (event->modifiers() & Qt::AltModifier)) {
    ToggleMaximised();
  } else if (key == Qt::Key_Pause) {
    KeyPress(ctx_, 'p');
  } else if (key == Qt::Key_F1) {
    KeyPress(ctx_, 'h');
  } else if (key == Qt::Key_F11) {
    ToggleMaximised();
  }
}

void frmScreen::mousePressEvent(QMouseEvent*) {
  RestartTitleIdle();
  TitleClick(ctx_);
  setFocus();
}

void frmScreen::mouseDoubleClickEvent(QMouseEvent*) { ToggleMaximised(); }

void frmScreen::ToggleMaximised() {
  if (isMinimized()) return;
  if (isMaximized() || isFullScreen())  // full screen from the command line
    showNormal();
  else
    showMaximized();
}

// Centred on the screen, and no larger than the screen has room for with a frame around it.
void frmScreen::PlaceFirstWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    resize(kFirstInnerSize.width, kFirstInnerSize.height);
    return;
  }
  const QRect room = screen->availableGeometry();
  const bool framed = WindowManagerFrames();
  const int frameWidth = framed ? kFrameAllowanceWidth : 0;
  const int frameHeight = framed ? kFrameAllowanceHeight : 0;
  const InnerSize inner =
      FirstWindowSize(kFirstInnerSize, room.width(), room.height(), frameWidth, frameHeight);
  resize(inner.width, inner.height);
  move(room.x() + std::max(0, (room.width() - inner.width - frameWidth) / 2),
       room.y() + std::max(0, (room.height() - inner.height - frameHeight) / 2));
}

// The window manager keeps the inner area at 4:3 from the hints, and does the dragging: the
// program sees where a drag ended, not its first step. That first step is a pixel away from the
// size the window had when the drag began, so that size is the smallest a window may be dragged
// to: offered as the minimum from the start, and kept from the first drag on (a change of size
// while the window is neither maximised nor minimised). Qt rewrites the hints on its own
// geometry changes, so they are set again after each.
void frmScreen::KeepAspectRatio() {
  // The inner area is what the hints speak of; kept as a window without a frame.
  const WindowRect inner = DeviceRect(geometry(), devicePixelRatioF());
  std::array<int, 2> minimum = aspectRatio_.MinWindowSize();
  if (isVisible() && windowState() == Qt::WindowNoState) {
    const bool dragged = lastNormal_.Width() > 0 && (lastNormal_.Width() != inner.Width() ||
                                                     lastNormal_.Height() != inner.Height());
    if (dragged && minimum[0] == 0) {
      aspectRatio_.Correct(lastNormal_, static_cast<int>(DraggedEdge(lastNormal_, inner)), 0, 0);
      minimum = aspectRatio_.MinWindowSize();
    }
    lastNormal_ = inner;
    if (minimum[0] == 0) minimum = {inner.Width(), inner.Height()};
  }
  SetAspectHints(this, minimum[0] == 0 ? QSize() : QSize(minimum[0], minimum[1]));
}

// The game's caption (the end of a level, the hold for lost focus) in a dark band across the
// middle of the board, in lettering that grows with the board.
void frmScreen::PaintCaption(QPainter& p) const {
  const QString text = QString::fromStdString(screen_.CaptionText());
  if (text.isEmpty()) return;
  const QRectF board = screen_.LogicalBoardArea();
  QFont font("Impact");
  font.setPixelSize(std::max(12, static_cast<int>(board.height() / 14)));
  const QFontMetricsF metrics(font);
  const qreal lineHeight = metrics.lineSpacing();
  const int lines = static_cast<int>(text.count('\n')) + 1;
  const QRectF band(board.left(), board.center().y() - lineHeight * (lines + 1) / 2.0,
                    board.width(), lineHeight * (lines + 1));
  p.fillRect(band, QColor(0, 0, 0, 170));
  p.setFont(font);
  p.setPen(QColor(255, 255, 128));
  p.drawText(band, Qt::AlignCenter, text);
}

void frmScreen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) MainWindowActivated(ctx_, isActiveWindow());
  QWidget::changeEvent(event);
}

void frmScreen::closeEvent(QCloseEvent* event) {
  if (ConfirmClose(ctx_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

// The maker's splash or the title in the player's language, from the program folder.
QImage frmScreen::MakeOpeningPicture(bool title) const {
  return LoadOpeningPicture(ctx_.state.AppPath, title, ctx_.settings.Language);
}

}  // namespace tumbrix
