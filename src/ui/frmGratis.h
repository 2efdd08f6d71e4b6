// frmGratis: the closing notice. The game is free and may be shared; a link to the maker's
// site; a box to keep the notice away on later runs ("Bugging.no" beside the program).
#pragma once

#include <string>

#include "ui/game_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tumbrix {

class frmGratis : public GameDialog {
 public:
  frmGratis(QWidget* owner, int language, const std::string& appPath);

  // The player has asked not to see the notice again: it is not to be shown.
  bool Suppressed() const;

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(int language);
  void cmdSluit_Click();
  void chkNietOpnieuw_Click();
  void lblURL_Click();

  std::string appPath_;
  QLabel* lblTitel = nullptr;
  QLabel* lblTekst = nullptr;
  QLabel* lblURL = nullptr;
  QPushButton* cmdSluit = nullptr;
  QCheckBox* chkNietOpnieuw = nullptr;
};

}  // namespace tumbrix
