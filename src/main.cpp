// Tumbrix 2004: checks for a display, makes the application and the program (shell/program.h,
// where every part is made and wired) and runs.
#include <SDL.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "game/command_line.h"
#include "shell/program.h"
#include "ui/game_dialog.h"

namespace {

// The game's window is an X11 window (through XWayland on a Wayland desktop). Without a display
// to open, Qt would abort with a message about its platform plugins; say what is missing.
bool X11DisplayOpens() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::string(platform).rfind("xcb", 0) != 0) {
    return true;  // another platform asked for by name (tests use offscreen)
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

// When the X server goes away under it (a logout without a session manager), Qt ends the
// program with exit(): the player's files are saved on the way out.
tumbrix::Program* liveProgram = nullptr;
void SaveOnExit() {
  if (liveProgram != nullptr) liveProgram->SaveForSession();
}

}  // namespace

int main(int argc, char** argv) {
  // The command line first: --help, --version and a mistake need no display.
  const tumbrix::CommandLine commandLine = tumbrix::ParseCommandLine(
      argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{},
      tumbrix::UserLocaleIsDutch());
  if (commandLine.exitStatus) {
    std::fputs(commandLine.message.c_str(), *commandLine.exitStatus == 0 ? stdout : stderr);
    return *commandLine.exitStatus;
  }

  if (!X11DisplayOpens()) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "tumbrix: cannot open the X display%s%s%s\n",
                 display != nullptr && *display != '\0' ? " \"" : " (DISPLAY is not set)",
                 display != nullptr && *display != '\0' ? display : "",
                 display != nullptr && *display != '\0' ? "\"" : "");
    return 1;
  }
  // SIGINT and SIGTERM are the program's (see SignalWatch); SDL's handlers would swallow them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "xcb", 1);

  QApplication app(argc, argv);
  QApplication::setApplicationName("Tumbrix 2004");
  QGuiApplication::setDesktopFileName("nl.brixel.Tumbrix2004");
  tumbrix::RegisterLetteringFont();

  tumbrix::Program program;
  liveProgram = &program;
  std::atexit(SaveOnExit);
  if (commandLine.fullscreen) {
    program.Window().setWindowState(Qt::WindowFullScreen);  // from the first show
  }
  program.Start();
  int status = 0;
  if (!program.Stopping()) status = QApplication::exec();  // else it ended during start-up
  liveProgram = nullptr;
  return status;
}
