// Tumbrix 2004: wires the game state, the settings and the main window together and runs.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "files/settings.h"
#include "game/state.h"
#include "shell/main_window.h"

namespace {

// "Impact" is asked for by name; where it is missing, a free heavy condensed face stands in.
void RegisterLetteringFont() {
  const int id = QFontDatabase::addApplicationFont(
      "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf");
  if (id >= 0 && !QFontDatabase::families().contains("Impact")) {
    QFont::insertSubstitution("Impact", "Roboto Condensed");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tumbrix 2004");
  RegisterLetteringFont();

  tumbrix::GameState state;
  tumbrix::Settings settings;
  tumbrix::frmScreen window(state, settings);
  window.Form_Load();
  return QApplication::exec();
}
