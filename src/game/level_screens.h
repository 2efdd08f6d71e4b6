// What the game shows in its windows before, during and after a level, and what showing them
// does to the game.
#pragma once

#include <string>

#include "files/best_times.h"
#include "game/context.h"

namespace tumbrix {

// The level intro over the new board; true to play the level, false to stop the game.
// The intro is for the current player; the first argument is kept for the callers' sake.
bool ShowLevelIntro(GameContext& ctx, int player, int level, const std::string& title);
// The information window during play; looking costs one second of level time.
void ShowInfo(GameContext& ctx);
// The congratulation for the current player, who has completed the last level.
void ShowGameCompleted(GameContext& ctx);
// The final scores, unless the program is closing.
void ShowEndScores(GameContext& ctx);
// The stored top ten, from the menu: no scores are entered and the players' lines are hidden.
void ShowHighScores(GameContext& ctx);

// The record window's texts for a time of seconds that broke a record of the player's.
RecordBrokenView RecordBrokenTexts(int language, const std::string& name,
                                   const RecordOutcome& outcome, int seconds);
// Stores the current player's time for a won level and announces a broken record.
void RecordTime(GameContext& ctx, int level, int seconds);

}  // namespace tumbrix
