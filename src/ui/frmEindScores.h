// frmEindScores: the ten best scores ever and the final scores of the game just played. At the
// end of a game it enters those scores into "scores.dat" first; from the menu it only shows
// the list.
#pragma once

#include <array>
#include <string>

#include "files/high_scores.h"
#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmEindScores : public GameDialog {
 public:
  frmEindScores(QWidget* owner, const EndScoresView& view, const std::string& appPath);

 protected:
  bool Form_KeyPress(QChar character) override;  // any character key closes the window

 private:
  void Form_Load(const EndScoresView& view, const std::string& appPath);
  void AddHighScores(const EndScoresView& view);
  void ShowHighScores();
  void cmdSluit_Click();

  QLabel* lblHighscores = nullptr;
  std::array<QLabel*, 10> lblHighScoreNaam{};
  std::array<QLabel*, 10> lblHighScore{};
  QLabel* lblScores = nullptr;
  std::array<QLabel*, 2> lblScoreSpeler{};
  std::array<QLabel*, 2> lblScore{};
  QPushButton* cmdSluit = nullptr;
  HighScoreList highScores_;
};

}  // namespace tumbrix
