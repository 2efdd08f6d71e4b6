// The game's windows behind the one window interface the game and the main window use. Each
// call creates its window afresh, shows it and answers; the options window stays open beside
// the main window until it is closed.
#pragma once

#include <QPointer>
#include <QWidget>

#include "files/settings.h"
#include "game/dialogs.h"
#include "game/options_editor.h"
#include "game/state.h"
#include "ui/frmLevelEditor.h"

namespace tumbrix {

class frmOpties;

class GameWindows : public Dialogs {
 public:
  // The menu's new-game window and the options window change the settings; the options act on
  // the sounds, the music, the pictures and the joysticks at once.
  GameWindows(QWidget* owner, Settings& settings, GameState& state, OptionsPorts ports)
      : owner_(owner), settings_(settings), state_(state), ports_(ports) {}
  ~GameWindows() override;
  GameWindows(const GameWindows&) = delete;
  GameWindows& operator=(const GameWindows&) = delete;

  MenuChoice ShowMenu(const MenuView& view) override;
  void ShowOptions(const OptionsView& view) override;
  void CloseOptions() override;
  std::optional<ExtraSettings> ShowExtraOptions(const ExtraOptionsView& view) override;
  void ShowHelp() override;
  void ShowCredits() override;
  void ShowPause() override;
  bool AskQuit() override;
  void ShowClosingNotice(const ClosingNoticeView& view) override;
  IntroAnswer ShowLevelIntro(const LevelIntroView& view) override;
  void ShowInfo(const InfoView& view) override;
  void ShowGameCompleted(const GameCompletedView& view) override;
  void ShowRecordBroken(const RecordBrokenView& view) override;
  void ShowEndScores(const EndScoresView& view) override;
  EditorExit ShowLevelEditor(LevelEditorSession& session) override;

  // How the level editor draws a level's board in the chosen art set (the program's renderer).
  void SetLevelPicture(LevelPicture picture) { levelPicture_ = std::move(picture); }
  int ChooseReplay(const ReplayListView& view) override;

  // The options window while it is open, else null.
  frmOpties* OpenOptions() const;

 private:
  QWidget* owner_;
  Settings& settings_;
  GameState& state_;
  OptionsPorts ports_;
  QPointer<frmOpties> options_;
  LevelPicture levelPicture_;
};

}  // namespace tumbrix
