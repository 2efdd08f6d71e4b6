// frmCredits: who made the game, role by role, and a word about it.
#pragma once

#include <array>

#include "ui/game_dialog.h"

class QLabel;

namespace tumbrix {

class frmCredits : public GameDialog {
 public:
  frmCredits(QWidget* owner, Language language);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(Language language);

  QLabel* lblCredits = nullptr;
  QLabel* lblProgramma = nullptr;
  QLabel* lblTekeningen = nullptr;
  QLabel* lblSound = nullptr;
  QLabel* lblMusic = nullptr;
  QLabel* lblLevels = nullptr;
  QLabel* lblThanks = nullptr;
  std::array<QLabel*, 9> lblNaam{};  // the name lines 1 to 8 under the roles
  QLabel* lblDank = nullptr;         // the thanks line
  QLabel* lblCopyright = nullptr;
};

}  // namespace tumbrix
