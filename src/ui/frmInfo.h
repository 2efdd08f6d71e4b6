// frmInfo: the current player's level, bombs carried, time left and score, during play.
#pragma once

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmInfo : public GameDialog {
 public:
  frmInfo(QWidget* owner, const InfoView& view);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(Language language);
  void cmdSluit_Click();

  QLabel* lblVerdiep = nullptr;
  QLabel* lblVerdieping = nullptr;
  QLabel* lblBom = nullptr;
  QLabel* lblBommen = nullptr;
  QLabel* lblRest = nullptr;
  QLabel* lblTijd = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblScore = nullptr;
  QPushButton* cmdSluit = nullptr;
};

}  // namespace tumbrix
