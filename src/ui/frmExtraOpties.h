// frmExtraOpties: the settings the game has beyond the specified ones, one check box each,
// opened with "X" from the menu. Enter or OK keeps what is ticked, Escape leaves it as it was.
#pragma once

#include <optional>

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tumbrix {

class frmExtraOpties : public GameDialog {
 public:
  frmExtraOpties(QWidget* owner, const ExtraOptionsView& view);

  // The settings as ticked when OK was pressed; nothing when the window was cancelled.
  std::optional<ExtraSettings> Chosen() const { return chosen_; }

  QCheckBox* chkStatusLine = nullptr;
  QCheckBox* chkGhostAlways = nullptr;
  QPushButton* cmdOK = nullptr;

 private:
  void cmdOK_Click();

  QLabel* lblTitel = nullptr;
  QPushButton* cmdCancel = nullptr;  // hidden: what Escape presses
  ExtraSettings extras_;
  std::optional<ExtraSettings> chosen_;
};

}  // namespace tumbrix
