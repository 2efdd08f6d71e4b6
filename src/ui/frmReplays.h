// frmReplays: the recorded runs of every level set, one a line; the chosen one is watched.
#pragma once

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QListWidget;
class QPushButton;

namespace tumbrix {

class frmReplays : public GameDialog {
 public:
  frmReplays(QWidget* owner, const ReplayListView& view);
  // The line chosen (Enter, a double click or the watch button), -1 for none.
  int Chosen() const { return chosen_; }

 private:
  void Choose();

  QListWidget* lstRuns = nullptr;
  QPushButton* cmdWatch = nullptr;
  QPushButton* cmdCancel = nullptr;
  int chosen_ = -1;
};

}  // namespace tumbrix
