// frmKeuzes: the new-game window. Four pages, one per step (players, names, game type,
// difficulty); a digit or a click on a choice picks it and goes on, Enter goes on keeping the
// setting, Escape cancels. The steps and the settings they write are NewGameWizard's.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "files/settings.h"
#include "game/new_game_wizard.h"
#include "ui/game_dialog.h"

namespace tumbrix {

class frmKeuzes : public GameDialog {
 public:
  // playerNames: the names list, offered in the name boxes. dataFolder: where the names taken
  // go into that list.
  frmKeuzes(QWidget* owner, Settings& settings, const std::vector<std::string>& playerNames,
            std::string dataFolder);

  // True when the player went through every step, false when cancelled (or closed).
  bool QuitAnswer() const { return wizard_.Completed(); }
  int Step() const { return static_cast<int>(wizard_.Step()); }

  // A typed character, or the digit of a clicked label. False when it is typing for a name.
  bool Form_KeyPress(int character);
  void cmdOk_Click();

  QLabel* lblTitel;
  QWidget* picAantalSpelers;
  QWidget* picNamen;
  QWidget* picSpelmodus;
  QWidget* picMoeilijkheid;
  std::array<QLabel*, 3> lblAantalSpelers{};        // 0 the heading, 1..2 the choices
  std::array<QLabel*, 3> lblAantalSpelersCijfer{};  // 1..2 (0 unused)
  std::array<QLabel*, 3> lblNaam{};                 // 1..2
  std::array<QComboBox*, 3> cmbSpeler{};            // 1..2
  QPushButton* cmdOk;
  std::array<QLabel*, 5> lblSpelmodus{};        // 0 the heading, 1..4 the choices
  std::array<QLabel*, 5> lblSpelmodusCijfer{};  // 1..4 (0 unused)
  std::array<QLabel*, 5> lblMoeilijkheid{};
  std::array<QLabel*, 5> lblMoeilijkheidCijfer{};
  // The level set step, only when the player has own level sets.
  QWidget* picLevelSet;
  std::array<QLabel*, kLevelSetChoices + 1> lblLevelSet{};
  std::array<QLabel*, kLevelSetChoices + 1> lblLevelSetCijfer{};
  // An addition on each page of choices: which one Enter keeps (also shown in yellow).
  std::array<QLabel*, 4> lblEnterKeeps{};  // by step; none on the names page

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The window sees the keys before its controls: Enter and Escape typed in a name box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* AddPage(const char* name);
  // A page's heading at index 0 and its choices with their digits at 1..count.
  void AddChoices(QWidget* page, const QString& array, std::span<QLabel*> texts,
                  std::span<QLabel*> digits);
  QComboBox* AddNameBox(int player, int topTw);
  void ShowStep();
  void ShowKeptChoice();

  Settings& settings_;
  NewGameWizard wizard_;
  int shownStep_ = -1;
};

}  // namespace tumbrix
