// frmGratis: the closing notice. The game is free and may be shared; a link to the maker's
// site; a box to keep the notice away on later runs, which the game remembers.
#pragma once

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tumbrix {

class frmGratis : public GameDialog {
 public:
  frmGratis(QWidget* owner, const ClosingNoticeView& view);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(Language language);
  void cmdSluit_Click();
  void chkNietOpnieuw_Click();
  void lblURL_Click();

  std::function<void(bool)> dontShowAgain_;
  QLabel* lblTitel = nullptr;
  QLabel* lblTekst = nullptr;
  QLabel* lblURL = nullptr;
  QPushButton* cmdSluit = nullptr;
  QCheckBox* chkNietOpnieuw = nullptr;
};

}  // namespace tumbrix
