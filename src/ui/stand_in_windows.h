// Plain stand-ins for the windows still to be built (level intro, information, pause,
// quit, game completed, record broken, scores), so that the program can be played from end to
// end meanwhile. They show the texts the game computes, in the game's look.
#pragma once

#include <QWidget>
#include <string>

#include "game/dialogs.h"

namespace tumbrix::stand_in {

bool ShowLevelIntro(QWidget* owner, const LevelIntroView& view);
void ShowInfo(QWidget* owner, const InfoView& view);
void ShowGameCompleted(QWidget* owner, const GameCompletedView& view);
void ShowRecordBroken(QWidget* owner, const RecordBrokenView& view);
// At the end of a game the final scores go into the top ten of the program folder first.
void ShowEndScores(QWidget* owner, const EndScoresView& view, const std::string& appPath);
bool AskQuit(QWidget* owner, int language);
void ShowPause(QWidget* owner, int language);

}  // namespace tumbrix::stand_in
