// frmPauze: the game stands still until the player goes on.
#pragma once

#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmPauze : public GameDialog {
 public:
  frmPauze(QWidget* owner, Language language);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key goes on

 private:
  void Form_Load(Language language);
  void cmdSluit_Click();

  QLabel* lblPauze = nullptr;
  QPushButton* cmdSluit = nullptr;
};

}  // namespace tumbrix
