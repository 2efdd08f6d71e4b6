// frmRecordGebroken: a level won in a record time; the texts come from the best-time code.
#pragma once

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmRecordGebroken : public GameDialog {
 public:
  frmRecordGebroken(QWidget* owner, const RecordBrokenView& view);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void cmdSluit_Click();

  QLabel* lblProficiat = nullptr;
  QLabel* lblTekst = nullptr;
  QPushButton* cmdSluit = nullptr;
};

}  // namespace tumbrix
