#include "shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <chrono>
#include <thread>

#include "files/level_backgrounds.h"
#include "game/game_driver.h"
#include "game/frozen_frame.h"
#include "game/level_screens.h"
#include "game/play_loop.h"
#include "shell/opening_pictures.h"

namespace tumbrix {
namespace {

constexpr const char* kTitleMusic = "muziek/003 Drowsy Maggie.mid";

}  // namespace

frmScreen::frmScreen(GameState& state, Settings& settings)
    : state_(state),
      settings_(settings),
      sprites_(state),
      screen_(state, sprites_),
      sounds_(settings, state),
      music_(settings),
      dialogs_(this, settings, state),
      ctx_{state, settings, *this, screen_, sprites_, sounds_, music_, dialogs_} {
  setWindowTitle("Tumbrix 2004");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  resize(640, 480);
  tmrTimer_.setInterval(1000);
  tmrTimer_.setTimerType(Qt::PreciseTimer);
  connect(&tmrTimer_, &QTimer::timeout, this, [this] { tmrTimer_Timer(); });
  screen_.onPresent = [this] {
    busyVisible_ = false;
    update();
  };
  screen_.onRepaintNow = [this] { repaint(); };
  screen_.onBusyLabel = [this](bool visible) {
    busyVisible_ = visible;
    update();
  };
  screen_.onTitle = [this](bool visible) {
    openingVisible_ = visible;
    update();
  };
  clock_.start();
}

frmScreen::~frmScreen() {
  music_.CloseMusic();
  sounds_.CloseSound();
}

void frmScreen::Form_Load() {
  startingUp_ = true;
  state_.AppPath = QCoreApplication::applicationDirPath().toStdString() + "/";
  setWindowIcon(LoadWindowIcon(state_.AppPath));
  LoadSettings(settings_, state_.AppPath, UserLocaleIsDutch());
  workingCaption_ = QString::fromStdString(WorkingCaption(settings_.Language, workingCaption_.toStdString()));
  sounds_.InitSound();
  music_.InitMusic();
  InitLevelBackgrounds(state_.LevelBackground);
  opening_ = MakeOpeningPicture(false);
  openingVisible_ = true;
  show();
  sounds_.PlayLoop(state_.AppPath + "Brixel.ogg", false);
  PumpMessages();
  state_.ArtFolder = "2004/";
  sounds_.LoadSamples();

  // The splash stays about two seconds, counted from the whole second nearest to its start.
  const std::int64_t start = (QDateTime::currentMSecsSinceEpoch() + 500) / 1000 * 1000;
  while (QDateTime::currentMSecsSinceEpoch() - start < 2000 && !closing_) {
    Sleep1ms();
    PumpMessages();
  }
  opening_ = MakeOpeningPicture(true);
  update();
  music_.PlayMusic(state_.AppPath + kTitleMusic);
  startingUp_ = false;
  tmrTimer_.start();
}

void frmScreen::Sleep1ms() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void frmScreen::PumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void frmScreen::SetGameTimer(bool running) {
  if (running) {
    tmrTimer_.start();
  } else {
    tmrTimer_.stop();
  }
}

void frmScreen::tmrTimer_Timer() {
  music_.CheckMusicLoop();
  if (state_.GameActive) CountDown(state_, &sounds_);
}

void frmScreen::ShowMenu() {
  const int choice = dialogs_.ShowMenu();
  if (choice == 0) {
    StartNewGame();
  } else if (choice == 1) {
    dialogs_.ShowHighScores();
  } else if (choice == 5) {
    close();
  }
}

void frmScreen::StartNewGame() {
  const int players = settings_.TwoPlayers ? 2 : 1;
  const int gameType = settings_.TwoPlayers ? settings_.GameType2 : settings_.GameType1;
  if (gameType == 1) {
    RunLevelByLevelGame(ctx_, players);
  } else if (gameType == 0 || gameType == 2 || gameType == 3) {
    RunGame(ctx_, players);
  }
  if (!state_.StopRequested) tmrTimer_.start();
  setFocus();
}

void frmScreen::ShowPause() {
  ShowOverFrozenGame(ctx_, [this] {
    const bool nl = settings_.Language == 0;
    dialogs_.ShowMessage(nl ? "PAUZE" : "PAUSE", nl ? "Druk op een toets om verder te spelen." : "Press a key to play on.");
    --state_.TimeLeft;  // a pause costs a second
  });
}

bool frmScreen::AskQuit() {
  bool answer = false;
  ShowOverFrozenGame(ctx_, [this, &answer] { answer = dialogs_.AskQuit(); });
  return answer;
}

void frmScreen::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (openingVisible_ && !opening_.isNull()) {
    p.drawImage(rect(), openingFitted_.To(opening_, (QSizeF(size()) * devicePixelRatioF()).toSize()));
    return;
  }
  screen_.PaintExposed(p, event->rect());
  if (busyVisible_) {
    QFont f("Impact");
    f.setPointSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(rect(), Qt::AlignCenter, workingCaption_);
  }
}

void frmScreen::resizeEvent(QResizeEvent*) {
  screen_.SetWindowSize(size(), devicePixelRatioF());
  screen_.ClearWindow();
  screen_.BuildBoardSurface();
  update();
}

void frmScreen::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right: state_.KeyRight = true; break;
    case Qt::Key_Left: state_.KeyLeft = true; break;
    case Qt::Key_Space: state_.KeyFire = true; break;
    default: break;
  }
  if (event->isAutoRepeat() && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left ||
                                event->key() == Qt::Key_Space)) {
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & Qt::AltModifier)) {
    return;  // Alt+Enter acts on release
  }
  int character = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: character = 13; break;
    case Qt::Key_Escape: character = 27; break;
    default:
      if (!event->text().isEmpty()) character = event->text().at(0).unicode();
      break;
  }
  if (character != 0) Form_KeyPress(character);
}

void frmScreen::keyReleaseEvent(QKeyEvent* event) {
  // X11 repeats a held key as release/press pairs: only a real release lets go.
  if (event->isAutoRepeat()) return;
  switch (event->key()) {
    case Qt::Key_Right: state_.KeyRight = false; break;
    case Qt::Key_Left: state_.KeyLeft = false; break;
    case Qt::Key_Space: state_.KeyFire = false; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() & Qt::AltModifier) ToggleMaximised();
      break;
    case Qt::Key_Pause: Form_KeyPress('p'); break;
    case Qt::Key_F1: Form_KeyPress('h'); break;
    default: break;
  }
}

void frmScreen::Form_KeyPress(int character) {
  if (startingUp_) return;
  const bool inGame = state_.GameActive;
  switch (character) {
    case 13:
      if (inGame) ShowInfo(ctx_);
      else ShowMenu();
      break;
    case 27:
      if (inGame) GiveUp(state_, &sounds_);
      else ShowMenu();
      break;
    case 'p':
    case 'P':
      if (inGame) ShowPause();
      else ShowMenu();
      break;
    case 'h':
    case 'H':
    case 'c':
    case 'C':
    case 'm':
    case 'M':
    case 'o':
    case 'O':
      // Help, credits and options come with their windows; until then they do nothing.
      break;
    default:
      if (!inGame) ShowMenu();
      break;
  }
}

void frmScreen::mousePressEvent(QMouseEvent*) {
  if (!state_.GameActive && !startingUp_) ShowMenu();
}

void frmScreen::mouseDoubleClickEvent(QMouseEvent*) { ToggleMaximised(); }

void frmScreen::ToggleMaximised() {
  if (isMinimized()) return;
  if (isMaximized()) showNormal();
  else showMaximized();
}

void frmScreen::closeEvent(QCloseEvent* event) {
  if (startingUp_ || closing_ || !AskQuit()) {
    if (!closing_) event->ignore();
    return;
  }
  closing_ = true;
  SaveSettings(settings_, state_.AppPath);
  state_.StopRequested = true;
  tmrTimer_.stop();
  music_.CloseMusic();
  sprites_.FreeSprites(1);
  sprites_.FreeSprites(2);
  sprites_.FreeSprites(3);
  event->accept();
}

// The maker's splash or the title in the player's language, from the program folder.
QImage frmScreen::MakeOpeningPicture(bool title) const {
  return LoadOpeningPicture(state_.AppPath, title, settings_.Language);
}

}  // namespace tumbrix
