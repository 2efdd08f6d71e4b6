/*
 * Implements the game's window interface. Each call builds its window on the stack, runs it
 * modally with exec and reads the answer once it has closed. The options window is the exception:
 * it lives on the heap, is shown without blocking, and is tracked through a QPointer that Qt
 * clears when the window deletes itself on close. The menu and options windows receive the shared
 * settings by reference, and the options window also gets the game state and the ports.
 */
#include "ui/game_windows.h"

#include "ui/frmCredits.h"
#include "ui/frmEindScores.h"
#include "ui/frmExtraOpties.h"
#include "ui/frmGewonnen.h"
#include "ui/frmGratis.h"
#include "ui/frmHelp.h"
#include "ui/frmInfo.h"
#include "ui/frmLevelEditor.h"
#include "ui/frmMenu.h"
#include "ui/frmOpties.h"
#include "ui/frmPauze.h"
#include "ui/frmQuit.h"
#include "ui/frmRecordGebroken.h"
#include "ui/frmReplays.h"
#include "ui/frmTussenLevels.h"

namespace tumbrix {

// A QPointer to a window already deleted reads as null, and deleting null does nothing; a window
// still open is deleted with this object.
GameWindows::~GameWindows() { delete options_; }

MenuChoice GameWindows::ShowMenu(const MenuView& view) {
  frmMenu menu(owner_, settings_, view, state_.DataFolder());
  menu.exec();
  return menu.Choice();
}

// Without an owner and without blocking: the game goes on behind it. A second request brings
// the open one forward.
void GameWindows::ShowOptions(const OptionsView& view) {
  if (frmOpties* open = OpenOptions()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // The window is given no owner. WA_DeleteOnClose makes Qt delete it after closing, which resets
  // options_ to null.
  options_ = new frmOpties(settings_, state_, ports_, view);
  options_->setAttribute(Qt::WA_DeleteOnClose);
  // Closed, it gives the focus back to the game, which a lost focus holds.
  QObject::connect(options_, &QDialog::finished, options_, [owner = QPointer<QWidget>(owner_)] {
    if (owner) owner->activateWindow();
  });
  options_->show();
}

void GameWindows::CloseOptions() {
  if (frmOpties* open = OpenOptions()) open->close();
}

std::optional<ExtraSettings> GameWindows::ShowExtraOptions(const ExtraOptionsView& view) {
  frmExtraOpties window(owner_, view);
  window.exec();
  return window.Chosen();
}

// A closed window waits for the event loop to delete it; until then it no longer counts.
frmOpties* GameWindows::OpenOptions() const {
  return options_ && options_->isVisible() ? options_.data() : nullptr;
}

void GameWindows::ShowHelp() { frmHelp(owner_, settings_.Language).exec(); }

void GameWindows::ShowCredits() { frmCredits(owner_, settings_.Language).exec(); }

void GameWindows::ShowClosingNotice(const ClosingNoticeView& view) {
  frmGratis(owner_, view).exec();
}

void GameWindows::ShowPause() { frmPauze(owner_, settings_.Language).exec(); }

bool GameWindows::AskQuit() {
  frmQuit question(owner_, settings_.Language);
  question.exec();
  return question.QuitAnswer();
}

// A watch request wins over the play or stop answer, and closing the intro by its close box counts
// as play.
IntroAnswer GameWindows::ShowLevelIntro(const LevelIntroView& view) {
  frmTussenLevels intro(owner_, view);
  intro.exec();
  if (intro.WatchAsked()) return IntroAnswer::Watch;
  return intro.QuitAnswer() ? IntroAnswer::Play : IntroAnswer::Stop;
}

void GameWindows::ShowInfo(const InfoView& view) { frmInfo(owner_, view).exec(); }

void GameWindows::ShowGameCompleted(const GameCompletedView& view) {
  frmGewonnen(owner_, view).exec();
}

void GameWindows::ShowRecordBroken(const RecordBrokenView& view) {
  frmRecordGebroken(owner_, view).exec();
}

void GameWindows::ShowEndScores(const EndScoresView& view) { frmEindScores(owner_, view).exec(); }

EditorExit GameWindows::ShowLevelEditor(LevelEditorSession& session) {
  frmLevelEditor editor(owner_, session, levelPicture_);
  editor.exec();
  return editor.Exit();
}

int GameWindows::ChooseReplay(const ReplayListView& view) {
  frmReplays window(owner_, view);
  window.exec();
  return window.Chosen();
}

}  // namespace tumbrix
