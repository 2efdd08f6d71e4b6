#include "ui/game_windows.h"

#include "ui/frmMenu.h"
#include "ui/frmOpties.h"
#include "ui/stand_in_windows.h"

namespace tumbrix {

GameWindows::~GameWindows() { delete options_; }

MenuChoice GameWindows::ShowMenu() {
  frmMenu menu(owner_, settings_, state_.AppPath);
  menu.exec();
  return menu.Choice();
}

// Without an owner and without blocking: the game goes on behind it. A second request brings
// the open one forward.
void GameWindows::ShowOptions() {
  if (frmOpties* open = OpenOptions()) {
    open->raise();
    open->activateWindow();
    return;
  }
  options_ = new frmOpties(settings_, state_, ports_);
  options_->setAttribute(Qt::WA_DeleteOnClose);
  options_->show();
}

void GameWindows::CloseOptions() {
  if (frmOpties* open = OpenOptions()) open->close();
}

// A closed window waits for the event loop to delete it; until then it no longer counts.
frmOpties* GameWindows::OpenOptions() const {
  return options_ && options_->isVisible() ? options_.data() : nullptr;
}

// Help, credits and the closing notice come with their windows.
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
  stand_in::ShowEndScores(owner_, view, state_.AppPath);
}

}  // namespace tumbrix
