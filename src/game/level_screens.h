// What the game shows in its windows before, during and after a level, and what showing them
// does to the game.
#pragma once

#include <string>

#include "files/best_times.h"
#include "game/context.h"

namespace tumbrix {

// The level intro for the current player over the new board; true to play the level, false to
// stop the game.
bool ShowLevelIntro(GameContext& ctx, int level, const std::string& title);
// The information window during play; looking costs one second of level time.
void ShowInfo(GameContext& ctx);
// The congratulation for the current player, who has completed the last level.
void ShowGameCompleted(GameContext& ctx);
// The final scores, unless the program is closing: they are entered into the top ten, which is
// saved ("scores.dat" in the data folder) and then shown.
void ShowEndScores(GameContext& ctx);
// The stored top ten, from the menu: no scores are entered and the players' lines are hidden.
void ShowHighScores(GameContext& ctx);

// The record window's texts for a time of seconds that broke a record of the player's.
RecordBrokenView RecordBrokenTexts(Language language, const std::string& name,
                                   const RecordOutcome& outcome, int seconds);
// Stores the current player's time for a won level and announces a broken record.
void RecordTime(GameContext& ctx, int level, int seconds);
// The two halves of RecordTime: store the time (saying which record it broke), then announce a
// broken record with the record window.
RecordOutcome StoreLevelTime(GameContext& ctx, int level, int seconds);
void AnnounceRecord(GameContext& ctx, const RecordOutcome& outcome, int seconds);

}  // namespace tumbrix
