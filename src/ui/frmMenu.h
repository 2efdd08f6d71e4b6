// frmMenu: the main menu. Six numbered entries chosen by number, letter or click; the choice is
// left for the main window. The new-game entry first runs the new-game window when the
// settings ask for it.
#pragma once

#include <QLabel>
#include <array>
#include <string>

#include "files/settings.h"
#include "game/dialogs.h"
#include "game/main_menu.h"
#include "ui/game_dialog.h"

namespace tumbrix {

class frmMenu : public GameDialog {
 public:
  // settings: read for the language and the new-game window's question, written by that
  // window. view: what the new-game window offers. dataFolder: where the names the new-game
  // window takes go.
  frmMenu(QWidget* owner, Settings& settings, MenuView view, std::string dataFolder);

  // None until an entry is chosen; 6..8 for the keys "7" to "9".
  MenuChoice Choice() const { return menuChoice_; }

  // The one selection routine: every key and click ends here.
  void lblCijfer_Click(int index);
  void lblMenu_Click(int index) { lblCijfer_Click(index); }

  QLabel* lblMenuTitel;
  std::array<QLabel*, kMenuEntryCount> lblMenu{};
  std::array<QLabel*, kMenuEntryCount> lblCijfer{};
  QLabel* lblExtraKeys;  // an addition: the keys of the windows beyond the entries

 protected:
  void keyPressEvent(QKeyEvent* event) override;    // the character keys
  void keyReleaseEvent(QKeyEvent* event) override;  // F1 on its release

 private:
  bool ShowNewGameWindow();

  Settings& settings_;
  MenuView view_;
  std::string dataFolder_;
  MenuChoice menuChoice_ = MenuChoice::None;
};

}  // namespace tumbrix
