// Tumbrix 2004: wires the game state, the settings and the main window together and runs.
#include <QApplication>

#include "files/settings.h"
#include "game/state.h"
#include "shell/main_window.h"
#include "ui/game_dialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tumbrix 2004");
  tumbrix::RegisterLetteringFont();

  tumbrix::GameState state;
  tumbrix::Settings settings;
  tumbrix::frmScreen window(state, settings);
  window.Form_Load();
  return QApplication::exec();
}
