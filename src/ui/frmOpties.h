// frmOpties: the options window. Every setting of the game, changed in place; sound, music,
// volumes and the art set take effect at once. It does not block the main window, so it can
// stay open during a game, which then locks the players and the game type. What each control
// does is OptionsEditor's; this window shows the controls in the system's own look.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <string>

#include "files/level_count.h"
#include "files/settings.h"
#include "game/dialogs.h"
#include "game/options_editor.h"
#include "game/state.h"
#include "ui/game_dialog.h"

namespace tumbrix {

class frmOpties : public GameDialog {
 public:
  // view: what the name boxes offer.
  frmOpties(Settings& settings, GameState& state, OptionsPorts ports, const OptionsView& view);

  // The captions of the current language, on every control at once.
  void ApplyOptionsLanguage();
  Settings NamesAsTyped() const;
  void ShowPlayerFrames();  // the player frames' captions, from the names in the boxes
  // Opens and locks the player and game type controls and the volume bars.
  void UpdateOptionsEnabled();

  QGroupBox* fraLanguage;
  std::array<QRadioButton*, kLanguageCount> optLanguage{};  // by Language
  QGroupBox* fraStartAtLevel;
  std::array<QLabel*, 3> lblEpisode{};
  std::array<QRadioButton*, kLevelCount> OptLevel{};
  QGroupBox* fraGameOptions;
  QCheckBox* chkSetOptionsInGame;
  QGroupBox* fraMultiPlayer;
  std::array<QRadioButton*, 2> optMultiPlayer{};
  QGroupBox* fraGameType1;
  std::array<QRadioButton*, 4> optGameType1{};
  QGroupBox* fraGameType2;
  std::array<QRadioButton*, 4> optGameType2{};
  QGroupBox* fraPlayer1;
  QGroupBox* fraPlayer2;
  std::array<QComboBox*, 3> cmbSpeler{};  // 1..2
  std::array<QRadioButton*, 4> optDifficulty1{};
  std::array<QRadioButton*, 4> optDifficulty2{};
  QCheckBox* chkMirror1;
  QCheckBox* chkMirror2;
  QGroupBox* fraOptions;
  QGroupBox* fraAudio;
  QCheckBox* chkSound;
  QCheckBox* chkEnvironment;
  QCheckBox* chkMusic;
  std::array<QScrollBar*, 3> scrollVolume{};
  QGroupBox* fraInput;
  QComboBox* cboJoysticks;
  QGroupBox* fraNostalgie;
  QCheckBox* chkNostalgie;
  QPushButton* cmdOk;

 public:
  // Every way of closing ends here: the names, the busy label and the input device settle.
  void done(int result) override;

 private:
  void BuildControls();
  void ConnectControls();
  void LoadValues(const OptionsView& view);
  void FillJoystickList();
  void SetLevelCaptions();

  Settings& settings_;
  OptionsEditor editor_;
  bool closed_ = false;
};

}  // namespace tumbrix
