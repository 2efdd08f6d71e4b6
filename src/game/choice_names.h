// The names of the difficulties and game types, as the new-game and options windows offer
// them.
#pragma once

#include <array>
#include <string>

#include "files/language.h"

namespace tumbrix {

// Difficulty 1..4 at index 0..3.
std::array<std::string, 4> DifficultyNames(Language language);

// Game type 0..3 of one-player or of two-player games; the second type differs (one player
// always moves on, two players race each other).
std::array<std::string, 4> GameTypeNames(Language language, bool twoPlayers);

}  // namespace tumbrix
