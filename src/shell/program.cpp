#include "shell/program.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <cstdlib>

#include "files/data_folder.h"
#include "game/program_flow.h"

namespace tumbrix {

// The window takes the context before it is made: it reads it only once events arrive.
Program::Program()
    : sprites_(state_),
      screen_(state_, sprites_),
      sounds_(settings_, state_),
      music_(settings_),
      joysticks_(state_),
      window_(ctx_, screen_),
      host_(window_,
            [this] {
              OnGameTimer(ctx_);
              window_.FollowLanguageOnTitle();
            }),
      windows_(&window_, settings_, state_, {sounds_, music_, sprites_, screen_, joysticks_}),
      ctx_{state_, settings_, host_, screen_, sprites_, sounds_, music_, windows_} {
  screen_.FollowSettings(&settings_);  // the status line, when the player asks for it
  // Runs only while a joystick is chosen. In play its ticks fall due between two message
  // pumps of the play loop, which sleeps until its deadline: they cost no wake-ups there.
  tmrJoystick_.setInterval(1);
  tmrJoystick_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tmrJoystick_, &QTimer::timeout, &window_,
                   [this] { joysticks_.PollJoystick(); });
  joysticks_.onPolling = [this](bool on) {
    if (on) {
      tmrJoystick_.start();
    } else {
      tmrJoystick_.stop();
    }
  };
  windows_.SetLevelPicture([this](const LevelData& level, QSize size) {
    if (!levelBoard_ || levelBoardArt_ != state_.ArtFolder) {
      levelBoard_ = std::make_unique<LevelBoard>(state_.AppPath, state_.ArtFolder);
      levelBoardArt_ = state_.ArtFolder;
    }
    return levelBoard_->Draw(level, state_.LevelBackground[1], size);
  });
  // A logout first asks the program to save; the session's end then comes as a quit.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                   [this](QSessionManager&) { SaveForSession(); });
}

Program::~Program() { Unload(ctx_); }

void Program::Start() {
  const RunFolders folders =
      LocateFolders(QCoreApplication::applicationDirPath().toStdString(), InstalledContentFolder(),
                    UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  state_.AppPath = folders.appPath;
  state_.DataPath = folders.dataPath;
  window_.setWindowIcon(LoadWindowIcon(state_.AppPath));
  StartUp(ctx_);
  // Game controllers play from the title on, with the mappings of both folders.
  if (!state_.StopRequested) controllers_.Start({state_.AppPath, state_.DataFolder()});
}

void Program::EndSession() {
  tumbrix::EndSession(ctx_);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
      dialog->reject();
    }
  }
  window_.close();
  QCoreApplication::exit(0);  // every event loop running, the modal windows' too
}

void Program::SaveForSession() { tumbrix::SaveForSession(ctx_); }

}  // namespace tumbrix
