// frmQuit: does the player really want to quit? Quitting always takes a yes: the close box,
// and a key that means neither yes nor no, answer no.
#pragma once

#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmQuit : public GameDialog {
 public:
  frmQuit(QWidget* owner, Language language);

  // true to quit; read after the window has closed.
  bool QuitAnswer() const { return quitAnswer_; }

 protected:
  // J and Y say yes, N says no; the space bar goes to the focused button; any other character
  // closes the window with no.
  bool Form_KeyPress(QChar character) override;

 private:
  void Form_Load(Language language);
  void cmdJa_Click();
  void cmdNee_Click();

  QLabel* lblQuit = nullptr;
  QPushButton* cmdJa = nullptr;
  QPushButton* cmdNee = nullptr;
  bool quitAnswer_ = false;
};

}  // namespace tumbrix
