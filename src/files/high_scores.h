// "scores.dat": the ten best scores, best first, two text lines per rank.
#pragma once

#include <string>

#include "files/high_score_list.h"

namespace tumbrix {

// A missing or short file gives empty names and 0 for what it lacks. Only the first 20 lines
// are read, each cut to the longest name (255 bytes); the rest of a larger file is ignored.
HighScoreList LoadHighScores(const std::string& dataFolder);
// Enters one final score below every entry that is not lower; a score not above the tenth
// entry is not entered.
void AddHighScore(HighScoreList& list, const std::string& name, int score);
// Rewrites the file; false when it could not be written (the file keeps its old contents).
// A name longer than 255 bytes is stored cut to them.
bool SaveHighScores(const std::string& dataFolder, const HighScoreList& list);

}  // namespace tumbrix
