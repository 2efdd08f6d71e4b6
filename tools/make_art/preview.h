// Looking at the art: a contact sheet of every set of one folder, and a mock board composed the
// way the game composes its cells. Both read the files that were written, so they also show
// what the game will load.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace art {

QImage contactSheet(const QString& gameDir, const QString& folder);

// Chosen sets at 160 × 192 each (frame `frame`, or the frame's index wrapped into the set),
// for a close look.
QImage closeUp(const QString& gameDir, const QString& folder, const std::vector<int>& sets, int frame);

// Every level background as the 2004 set shows it: a block of empty cells per background set
// (rows) over four level colours (columns).
QImage backgroundSheet(const QString& gameDir);

struct BoardPicks {
  int colourIndex = 1;  // level colour, 0..15
  int background = 29;  // background set (its frame 00 in 2004/)
  int flag = 3, brick = 25, wall = 22, hazard = 1;
  int tick = 0;         // animation frame counter shown
};
QImage mockBoard(const QString& gameDir, const QString& folder, const BoardPicks& picks);

}  // namespace art
