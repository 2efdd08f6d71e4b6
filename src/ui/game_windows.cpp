#include "ui/game_windows.h"

#include "ui/frmCredits.h"
#include "ui/frmEindScores.h"
#include "ui/frmGewonnen.h"
#include "ui/frmGratis.h"
#include "ui/frmHelp.h"
#include "ui/frmInfo.h"
#include "ui/frmPauze.h"
#include "ui/frmQuit.h"
#include "ui/frmRecordGebroken.h"
#include "ui/frmTussenLevels.h"
#include "ui/stand_in_windows.h"

namespace tumbrix {

MenuChoice GameWindows::ShowMenu() { return stand_in::ShowMenu(owner_, settings_.Language); }

// Options come with their window.
void GameWindows::ShowOptions() {}
void GameWindows::CloseOptions() {}

void GameWindows::ShowHelp() { frmHelp(owner_, settings_.Language).exec(); }

void GameWindows::ShowCredits() { frmCredits(owner_, settings_.Language).exec(); }

void GameWindows::ShowClosingNotice() {
  frmGratis notice(owner_, settings_.Language, state_.AppPath);
  if (!notice.Suppressed()) notice.exec();
}

void GameWindows::ShowPause() { frmPauze(owner_, settings_.Language).exec(); }

bool GameWindows::AskQuit() {
  frmQuit question(owner_, settings_.Language);
  question.exec();
  return question.QuitAnswer();
}

bool GameWindows::ShowLevelIntro(const LevelIntroView& view) {
  frmTussenLevels intro(owner_, view);
  intro.exec();
  return intro.QuitAnswer();
}

void GameWindows::ShowInfo(const InfoView& view) { frmInfo(owner_, view).exec(); }

void GameWindows::ShowGameCompleted(const GameCompletedView& view) {
  frmGewonnen(owner_, view).exec();
}

void GameWindows::ShowRecordBroken(const RecordBrokenView& view) {
  frmRecordGebroken(owner_, view).exec();
}

void GameWindows::ShowEndScores(const EndScoresView& view) {
  frmEindScores(owner_, view, state_.AppPath).exec();
}

}  // namespace tumbrix
