// frmHelp: the game's goal and its keys.
#pragma once

#include <array>

#include "ui/game_dialog.h"

class QLabel;

namespace tumbrix {

class frmHelp : public GameDialog {
 public:
  frmHelp(QWidget* owner, Language language);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(Language language);

  // 0 the title, 1 and 2 the goal, then key and action of six rows (the options row is
  // 14 for its key and 13 for its action).
  std::array<QLabel*, 15> lblHelp{};
};

}  // namespace tumbrix
