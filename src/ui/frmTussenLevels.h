// frmTussenLevels: before each level, whose turn it is, what the level holds, the best times
// and the scores; play or stop.
#pragma once

#include <array>

#include "game/dialogs.h"
#include "ui/game_dialog.h"

class QLabel;
class QPushButton;

namespace tumbrix {

class frmTussenLevels : public GameDialog {
 public:
  frmTussenLevels(QWidget* owner, const LevelIntroView& view);

  // true to play the level, false to stop the game; read after the window has closed. Closing
  // it by its close box plays.
  bool QuitAnswer() const { return quitAnswer_; }
  // W pressed where the intro offered the level's best run to watch.
  bool WatchAsked() const { return watchAsked_; }

 protected:
  bool Form_KeyPress(QChar character) override;

 private:
  void Form_Load(Language language);
  void Fill(const LevelIntroView& view);
  void cmdJa_Click();
  void cmdNee_Click();

  QLabel* lblSpeler = nullptr;
  QLabel* lblLevel = nullptr;
  QLabel* lblVerdieping = nullptr;
  QLabel* lblVlag = nullptr;
  QLabel* lblVlaggen = nullptr;
  QLabel* lblBom = nullptr;
  QLabel* lblBommen = nullptr;
  QLabel* lblTime = nullptr;
  QLabel* lblTijd = nullptr;
  QLabel* lblJouwRecord = nullptr;
  QLabel* lblJouwRecordTijd = nullptr;
  QLabel* lblRecord = nullptr;
  QLabel* lblRecordTijd = nullptr;
  QLabel* lblOpmerking = nullptr;
  QLabel* lblHint = nullptr;  // the level's hint, an addition under the remark
  std::array<QLabel*, 2> lblScoreSpeler{};
  std::array<QLabel*, 2> lblScore{};
  QPushButton* cmdNee = nullptr;
  QPushButton* cmdJa = nullptr;
  bool quitAnswer_ = true;
  QLabel* lblWatch = nullptr;  // an addition under the buttons, only with a run to watch
  bool watchAsked_ = false;
};

}  // namespace tumbrix
