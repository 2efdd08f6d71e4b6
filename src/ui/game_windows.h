// The game's windows behind the one window interface the game and the main window use. Each
// call creates its window afresh, shows it and answers.
#pragma once

#include <QWidget>

#include "files/settings.h"
#include "game/dialogs.h"
#include "game/state.h"

namespace tumbrix {

class GameWindows : public Dialogs {
 public:
  GameWindows(QWidget* owner, const Settings& settings, const GameState& state)
      : owner_(owner), settings_(settings), state_(state) {}

  MenuChoice ShowMenu() override;
  void ShowOptions() override;
  void CloseOptions() override;
  void ShowHelp() override;
  void ShowCredits() override;
  void ShowPause() override;
  bool AskQuit() override;
  void ShowClosingNotice() override;
  bool ShowLevelIntro(const LevelIntroView& view) override;
  void ShowInfo(const InfoView& view) override;
  void ShowGameCompleted(const GameCompletedView& view) override;
  void ShowRecordBroken(const RecordBrokenView& view) override;
  void ShowEndScores(const EndScoresView& view) override;

 private:
  QWidget* owner_;
  const Settings& settings_;
  const GameState& state_;
};

}  // namespace tumbrix
