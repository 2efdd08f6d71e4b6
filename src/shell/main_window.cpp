#include "shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTime>
#include <chrono>
#include <optional>
#include <thread>

#include "game/key_input.h"
#include "game/program_flow.h"
#include "shell/opening_pictures.h"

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

}  // namespace

frmScreen::frmScreen(GameState& state, Settings& settings)
    : state_(state),
      settings_(settings),
      sprites_(state),
      screen_(state, sprites_),
      sounds_(settings, state),
      music_(settings),
      windows_(this, settings, state, {sounds_, music_, sprites_, screen_, joysticks_}),
      ctx_{state, settings, *this, screen_, sprites_, sounds_, music_, windows_} {
  setWindowTitle("Tumbrix 2004");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  resize(640, 480);
  tmrTimer_.setInterval(1000);
  tmrTimer_.setTimerType(Qt::PreciseTimer);
  connect(&tmrTimer_, &QTimer::timeout, this, [this] { OnGameTimer(ctx_); });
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
    update();
  };
  clock_.start();
}

frmScreen::~frmScreen() { Unload(ctx_); }

void frmScreen::Form_Load() {
  state_.AppPath = QCoreApplication::applicationDirPath().toStdString() + "/";
  setWindowIcon(LoadWindowIcon(state_.AppPath));
  StartUp(ctx_);
}

std::int64_t frmScreen::TimeOfDayMs() { return QTime::currentTime().msecsSinceStartOfDay(); }

void frmScreen::Sleep1ms() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void frmScreen::PumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void frmScreen::SetGameTimer(bool running) {
  if (running) {
    tmrTimer_.start();
  } else {
    tmrTimer_.stop();
  }
}

void frmScreen::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!opening_.isNull()) {
    p.drawImage(rect(), openingFitted_.To(opening_, (QSizeF(size()) * devicePixelRatioF()).toSize()));
    return;
  }
  screen_.PaintExposed(p, event->rect());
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
  update();
}

void frmScreen::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (const auto steering = SteeringKeyOf(key)) {
    SteeringKeyDown(state_, *steering);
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
    SteeringKeyUp(state_, *steering);
  } else if (IsEnter(key) && (event->modifiers() & Qt::AltModifier)) {
    ToggleMaximised();
  } else if (key == Qt::Key_Pause) {
    KeyPress(ctx_, 'p');
  } else if (key == Qt::Key_F1) {
    KeyPress(ctx_, 'h');
  }
}

void frmScreen::mousePressEvent(QMouseEvent*) {
  TitleClick(ctx_);
  setFocus();
}

void frmScreen::mouseDoubleClickEvent(QMouseEvent*) { ToggleMaximised(); }

void frmScreen::ToggleMaximised() {
  if (isMinimized()) return;
  if (isMaximized()) showNormal();
  else showMaximized();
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
  return LoadOpeningPicture(state_.AppPath, title, settings_.Language);
}

}  // namespace tumbrix
