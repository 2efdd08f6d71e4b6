// frmEindScores: the ten best scores ever and the final scores of the game just played; from
// the menu, the ten best scores alone.
#pragma once

#include <array>

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmEindScores : public GameDialog {
 public:
  frmEindScores(QWidget* owner, const EndScoresView& view);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(const EndScoresView& view);
  void ShowHighScores(const HighScoreList& highScores);
  void cmdSluit_Click();

  QLabel* lblHighscores = nullptr;
  std::array<QLabel*, 10> lblHighScoreNaam{};
  std::array<QLabel*, 10> lblHighScore{};
  QLabel* lblScores = nullptr;
  std::array<QLabel*, 2> lblScoreSpeler{};
  std::array<QLabel*, 2> lblScore{};
  QPushButton* cmdSluit = nullptr;
  QLabel* lblLevelSet = nullptr;  // an addition: the own level set of the list, if any
};

}  // namespace tumbrix
