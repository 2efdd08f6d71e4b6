#include "ui/game_windows.h"

#include "ui/stand_in_windows.h"

namespace tumbrix {

MenuChoice GameWindows::ShowMenu() { return stand_in::ShowMenu(owner_, settings_.Language); }

// Options, help, credits and the closing notice come with their windows.
void GameWindows::ShowOptions() {}
void GameWindows::CloseOptions() {}
void GameWindows::ShowHelp() {}
void GameWindows::ShowCredits() {}
void GameWindows::ShowClosingNotice() {}

void GameWindows::ShowPause() { stand_in::ShowPause(owner_, settings_.Language); }

bool GameWindows::AskQuit() { return stand_in::AskQuit(owner_, settings_.Language); }

bool GameWindows::ShowLevelIntro(const LevelIntroView& view) {
  return stand_in::ShowLevelIntro(owner_, view);
}

void GameWindows::ShowInfo(const InfoView& view) { stand_in::ShowInfo(owner_, view); }

void GameWindows::ShowGameCompleted(const GameCompletedView& view) {
  stand_in::ShowGameCompleted(owner_, view);
}

void GameWindows::ShowRecordBroken(const RecordBrokenView& view) {
  stand_in::ShowRecordBroken(owner_, view);
}

void GameWindows::ShowEndScores(const EndScoresView& view) {
  stand_in::ShowEndScores(owner_, view, state_.DataFolder());
}

}  // namespace tumbrix
