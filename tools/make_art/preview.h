// Looking at the art: a contact sheet of every set of one folder, and a mock board composed the
// way the game composes its cells. Both read the files that were written, so they also show
// what the game will load.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace art {

// A number of at least two digits in white 3 × 5 pixel digits, each pixel scale² large (no fonts
// needed), for labelling sheets.
void drawNumber(QImage& img, int x, int y, int number, int scale);

QImage contactSheet(const QString& gameDir, const QString& folder);

// Chosen sets at 160 × 192 each (frame `frame`, or the frame's index wrapped into the set),
// for a close look.
QImage closeUp(const QString& gameDir, const QString& folder, const std::vector<int>& sets,
               int frame);

// Every level background as the 2004 set shows it: a block of empty cells per background set
// (rows) over four level colours (columns).
QImage backgroundSheet(const QString& gameDir);

// A board to compose: tile codes of the 16 × 10 visible cells, the level's picture sets, and the
// ball (its centre) and the lift (its top-left corner) in board units; 0 leaves them out.
struct BoardView {
  QRgb colour = 0;
  int background = 29;
  int flag = 3, brick = 25, wall = 22, hazard = 1;
  int tick = 0;  // animation frame counter shown
  std::array<std::array<int, 16>, 10> cells{};
  int ballX = 0, ballY = 0, liftX = 0, liftY = 0;
};
// The board at 640 × 480, composed the way the game composes its cells.
QImage composeBoard(const QString& gameDir, const QString& folder, const BoardView& view);

// Every level file of the program folder (1994/, 2004/, 2004/Extreem/) as the game shows it at
// the level's start, in both art sets: outDir/<folder>_s<n>_<art>.png at 640 × 480, and one sheet
// per level folder and art set with all its levels at half size, numbered. Returns the number
// of levels found, or -1 (with the reason) when a file cannot be written.
int writeLevelBoards(const QString& gameDir, const QString& outDir, QString& error);

struct BoardPicks {
  int colourIndex = 1;  // level colour, 0..15
  int background = 29;  // background set (its frame 00 in 2004/)
  int flag = 3, brick = 25, wall = 22, hazard = 1;
  int tick = 0;  // animation frame counter shown
};
QImage mockBoard(const QString& gameDir, const QString& folder, const BoardPicks& picks);

}  // namespace art
