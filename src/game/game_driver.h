// A whole game for one or two players, from the first level intro to the scores window.
#pragma once

#include "game/context.h"

namespace tumbrix {

constexpr int kLevelPointsBase = 255;  // a won level scores this minus the seconds used
constexpr int kLostLevelPenalty = 100;

// Game types 0, 2 and 3: a player stays on a level until it is won; a lost level passes the
// turn to the other player.
void RunGame(GameContext& ctx, int players);
// Game type 1: every player plays every level once, in order, won or not.
void RunLevelByLevelGame(GameContext& ctx, int players);

}  // namespace tumbrix
