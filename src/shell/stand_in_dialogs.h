// Plain stand-ins for the game's windows (level intro, information, game completed, scores,
// record broken, menu), so that the program can be played from end to end before the real
// windows exist. They show the texts the game computes, in the game's colours.
#pragma once

#include <QWidget>

#include "files/settings.h"
#include "game/dialogs.h"
#include "game/state.h"

namespace tumbrix {

class StandInDialogs : public Dialogs {
 public:
  StandInDialogs(QWidget* owner, const Settings& settings, const GameState& state)
      : owner_(owner), settings_(settings), state_(state) {}

  bool ShowLevelIntro(const LevelIntroView& view) override;
  void ShowInfo(const InfoView& view) override;
  void ShowGameCompleted(const GameCompletedView& view) override;
  void ShowEndScores(const EndScoresView& view) override;
  void ShowRecordBroken(const std::string& proficiat, const std::string& tekst) override;

  // The main menu: 0 new game, 1 highscores, 5 quit, -1 nothing chosen.
  int ShowMenu();
  // The stored top ten, unchanged.
  void ShowHighScores();
  // Yes/no: quit the game?
  bool AskQuit();
  // A window that only tells something and closes on any key.
  void ShowMessage(const std::string& title, const std::string& text);

 private:
  QWidget* owner_;
  const Settings& settings_;
  const GameState& state_;
};

}  // namespace tumbrix
