// frmGewonnen: the current player has played through every level.
#pragma once

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmGewonnen : public GameDialog {
 public:
  frmGewonnen(QWidget* owner, const GameCompletedView& view);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(const GameCompletedView& view);
  void cmdSluit_Click();

  QLabel* lblProficiat = nullptr;
  QLabel* lblUitgespeeld = nullptr;
  QPushButton* cmdSluit = nullptr;
};

}  // namespace tumbrix
