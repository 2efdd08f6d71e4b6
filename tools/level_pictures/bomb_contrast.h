// How well the black bombs stand out from a level's background: the colour of a bomb's body as
// painted on the board against the colour of the board behind it.
#pragma once

#include <QImage>

#include "game/level_source.h"

namespace tumbrix::pictures {

// The least distance, in RGB levels, between a bomb's body and the background it is painted on:
// below it a bomb is a hole in the board. The 2004 bombs on the darkest backgrounds measure 11
// to 25 and read by their highlight alone; a lighter rim on the bomb picture would lift them.
constexpr double kBombToBackground = 10;

// The distance between the bombs' bodies (the darker half of the pixels a bomb changes) and the
// same pixels of the board painted without the bombs, as a mean over the level's bombs. `board`
// and `withoutBombs` are the level composed with and without its bombs; 0 without bombs.
double BombToBackground(const QImage& board, const QImage& withoutBombs, const LevelSource& level);

// The level with its bombs taken off the board.
LevelSource WithoutBombs(LevelSource level);

}  // namespace tumbrix::pictures
